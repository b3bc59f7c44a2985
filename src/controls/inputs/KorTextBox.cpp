/*
 * A line edit with suggestions from the list of values under m_lovKey. The menu, the arrow keys
 * and the loss of focus all go through Suggestions, so whichever comes first reads the list, and
 * the box then works on its own copy.
 */
#include "controls/inputs/KorTextBox.h"

#include "store/tables/system/KorvaneListOfValues.h"
#include "ui/InputAction.h"
#include "ui/Menus.h"

#include <QKeyEvent>

namespace korvane {

KorTextBox::KorTextBox(const QString& lovKey) : m_lovKey(lovKey)
{
    AddInputAction(this, "btnSuggestions", "expand_more", "Vorschläge", [this] { ShowSuggestions(); });
}

QStringList& KorTextBox::Suggestions()
{
    // The optional tells "not read yet" from "read and empty", so an empty list is not read again.
    if (!m_suggestions) {
        m_suggestions.emplace();
        for (const KorvaneListOfValuesPtr& entry : Table::GetListOfValues(m_lovKey))
            *m_suggestions << entry->Value;
    }
    return *m_suggestions;
}

void KorTextBox::ShowSuggestions()
{
    MenuEntries entries;
    for (const QString& suggestion : Suggestions()) {
        entries.push_back({.text = suggestion, .action = [this, suggestion] {
                               setText(suggestion);
                               emit Chosen();
                           }});
    }
    if (entries.empty())
        entries.push_back({.text = "Keine Vorschläge", .enabled = false});
    ui::ShowMenuBelow(this, entries);
}

void KorTextBox::contextMenuEvent(QContextMenuEvent*)
{
    ShowSuggestions();
}

void KorTextBox::keyPressEvent(QKeyEvent* event)
{
    if (event->key() != Qt::Key_Up && event->key() != Qt::Key_Down)
        return QLineEdit::keyPressEvent(event);
    const QStringList& suggestions = Suggestions();
    // An empty list would make the remainder below divide by zero.
    if (suggestions.isEmpty())
        return;
    // Both directions wrap around. With three entries, Up on the first gives the last; a text not
    // in the list has index -1, so Up gives entry 2 and Down entry 0.
    const qsizetype current = suggestions.lastIndexOf(text());
    const qsizetype previous = current <= 0 ? suggestions.size() - 1 : current - 1;
    setText(suggestions[event->key() == Qt::Key_Up ? previous : (current + 1) % suggestions.size()]);
}

void KorTextBox::focusOutEvent(QFocusEvent* event)
{
    // A menu that pops up takes the focus too, and a half-typed text must not become an entry
    // then.
    if (event->reason() != Qt::PopupFocusReason && !text().isEmpty() && !Suggestions().contains(text())) {
        // Added to the box's own list as well, so the next loss of focus finds the text and does
        // not store it twice.
        Suggestions() << text();
        Detach(Table::AddListOfValue(m_lovKey, text()));
    }
    QLineEdit::focusOutEvent(event);
}

} // namespace korvane
