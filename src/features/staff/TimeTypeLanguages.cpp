/*
 * Shows the translations of the bound time type in a list with buttons to add and remove them.
 * Adding inserts a prefilled row at once and editing goes through a dialog; both reload the list
 * afterwards.
 */
#include "features/staff/TimeTypeLanguages.h"

#include "controls/editor/dialogs/TimeTypeLanguageDialog.h"
#include "store/tables/staff/KorvaneTimeType.h"
#include "ui/Buttons.h"
#include "ui/Layout.h"

namespace korvane {

using Translation = KorvaneTimeTypeLanguageName;

TimeTypeLanguages::TimeTypeLanguages()
    : ChildRows(&Translation::TimeTypeId, "languageTimeTypes",
                {{.title = "Sprache", .text = [](const auto& row) { return row->LanguageCode; }, .width = 120},
                 {.title = "Bezeichnung", .text = [](const auto& row) { return row->Name; }}})
{
    List()->SetEmptyText("translate", "Keine Übersetzungen", "Fügen Sie eine Sprache hinzu.");
    using namespace ui;
    ui::Column{Row{OnClick(Button("btnAdd", "Sprache hinzufügen", "add"), this, &TimeTypeLanguages::Add),
                   RemoveButton("Sprache entfernen"), Stretch()},
               Grow(List())}
        .AttachTo(this);
}

Handler TimeTypeLanguages::Add()
{
    // The cast is unchecked, so this list may only be bound to a KorvaneTimeType.
    const auto type = std::static_pointer_cast<KorvaneTimeType>(Record());
    if (!type)
        co_return;
    const auto translation = std::make_shared<Translation>();
    translation->TimeTypeId = type->Id;
    translation->LanguageCode = "code";
    // A null name becomes an empty text, so the inserted row never carries a null name.
    translation->Name = type->Name.isNull() ? QString("") : type->Name;
    co_await translation->Insert();
    co_await Reload();
}

Handler TimeTypeLanguages::EditSelected()
{
    if (const auto selected = List()->Current()) {
        // The list is read again only when the dialog reports true; otherwise it stays as it is.
        if (co_await (new TimeTypeLanguageDialog(*selected))->ShowAsync())
            co_await Reload();
    }
}

} // namespace korvane
