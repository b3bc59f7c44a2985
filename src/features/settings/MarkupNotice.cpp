/*
 * Parses the whole source text on each change and shows the parser's error, or clears it when the
 * text parses or is blank.
 */
#include "features/settings/MarkupNotice.h"

#include "core/Error.h"
#include "ui/markup/Markup.h"

#include <QPlainTextEdit>

namespace korvane {

MarkupNotice::MarkupNotice(QPlainTextEdit* source)
{
    // Needs the source to be named already: "headerText" gives "headerTextProblem".
    setObjectName(source->objectName() + "Problem");
    connect(source, &QPlainTextEdit::textChanged, this, [this, source] {
        try {
            if (const QString text = source->toPlainText(); !text.trimmed().isEmpty())
                (void)Markup(text);
            Clear();
        } catch (const Error& error) {
            Show(MessageOf(error), theme::Tone::Warning);
        }
    });
}

} // namespace korvane
