/*
 * Places three format buttons above a text editor; each one flips a single property of the
 * editor's current character format. Text goes in and out as plain text, so the formatting lives
 * only in the editor.
 */
#include "controls/inputs/KorRichEditBox.h"

#include "ui/Buttons.h"
#include "ui/Labels.h"
#include "ui/Layout.h"

namespace korvane {

KorRichEditBox::KorRichEditBox() : m_editor(ui::Named("editor", new QTextEdit))
{
    m_editor->setTabChangesFocus(true);
    // Pasted text arrives without its formatting; the buttons still work.
    m_editor->setAcceptRichText(false);
    setFocusProxy(m_editor);
    const auto bold = [](QTextEdit* e) {
        // Each toggle captures nothing, so it converts to the plain function pointer that
        // FormatButton takes.
        e->setFontWeight(e->fontWeight() > QFont::Normal ? QFont::Normal : QFont::Bold);
    };
    const auto italic = [](QTextEdit* e) { e->setFontItalic(!e->fontItalic()); };
    const auto underline = [](QTextEdit* e) { e->setFontUnderline(!e->fontUnderline()); };
    ui::Column{ui::Row{FormatButton("BoldButton", "format_bold", "Fett", bold),
                       FormatButton("ItalicButton", "format_italic", "Kursiv", italic),
                       FormatButton("UnderlineButton", "format_underlined", "Unterstrichen", underline), ui::Stretch()}
                   .Spacing(0),
               ui::Grow(m_editor)}
        .Spacing(2)
        .AttachTo(this);
}

void KorRichEditBox::SetText(const QString& text)
{
    // Without this the new text could take over the bold or italic set at the cursor.
    m_editor->setCurrentCharFormat({});
    m_editor->setPlainText(text);
}

QWidget* KorRichEditBox::FormatButton(const QString& name, const QString& icon, const QString& toolTip,
                                      void (*toggle)(QTextEdit*))
{
    QToolButton* button = ui::IconButton(name, icon, toolTip);
    // Keeps the focus in the editor, so typing can go on after a click.
    button->setFocusPolicy(Qt::NoFocus);
    return ui::OnClick(button, this, [this, toggle] { toggle(m_editor); });
}

} // namespace korvane
