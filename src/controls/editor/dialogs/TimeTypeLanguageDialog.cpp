/*
 * Puts a language code field with a menu of ready codes beside a name field and leaves the editing
 * and storing to RecordDialog.
 */
#include "controls/editor/dialogs/TimeTypeLanguageDialog.h"

#include "controls/editor/Fields.h"
#include "store/tables/staff/KorvaneTimeTypeLanguageName.h"
#include "ui/Buttons.h"
#include "ui/Menus.h"

#include <QLineEdit>

namespace korvane {

namespace {

using R = KorvaneTimeTypeLanguageName;

Field CodeField()
{
    QLineEdit* box = nullptr;
    // Keep has to fill the pointer before the menu's lambda below copies it; a copy taken earlier
    // would stay null.
    Field field = Field(&R::LanguageCode).Caption("Sprachschlüssel").Named("textBoxCode").Width(96).Keep(box);
    QToolButton* button = ui::IconButton("listCodes", "expand_more", "Sprache wählen");
    ui::AttachMenu(button, [box, binding = field.Binding()] {
        MenuEntries entries;
        for (const QString code : {"de", "en", "fr", "it", "nl"}) {
            entries.push_back({.text = code, .action = [=] {
                                   box->setText(code);
                                   // QLineEdit::setText does not emit textEdited, so the binding
                                   // is told of the picked code here.
                                   binding->Edit();
                               }});
        }
        return entries;
    });
    return field.With(button);
}

} // namespace

TimeTypeLanguageDialog::TimeTypeLanguageDialog(KorvaneTimeTypeLanguageNamePtr translation)
    : RecordDialog("Übersetzung", translation, {CodeField().Wide(), Field(&R::Name).Caption("Bezeichnung").Wide()})
{}

} // namespace korvane
