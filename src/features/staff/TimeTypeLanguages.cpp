#include "features/staff/TimeTypeLanguages.h"

#include "controls/editor/dialogs/TimeTypeLanguageDialog.h"
#include "features/staff/SelectedRowButton.h"
#include "store/tables/staff/KorvaneTimeType.h"
#include "store/tables/staff/KorvaneTimeTypeLanguageName.h"
#include "ui/Buttons.h"
#include "ui/Layout.h"

namespace korvane {

using Translation = KorvaneTimeTypeLanguageName;

TimeTypeLanguages::TimeTypeLanguages()
    : m_list(new ValueTable<KorvaneTimeTypeLanguageNamePtr>(
          "languageTimeTypes",
          {{.title = "Sprache", .text = [](const auto& row) { return row->LanguageCode; }, .width = 120},
           {.title = "Bezeichnung", .text = [](const auto& row) { return row->Name; }}}))
{
    m_list->SetEmptyText("translate", "Keine Übersetzungen", "Fügen Sie eine Sprache hinzu.");
    connect(m_list, &ValueTableBase::RowActivated, this, &TimeTypeLanguages::EditSelected);
    auto* remove =
        SelectedRowButton(m_list, "btnRemove", "delete", "Sprache entfernen", this, &TimeTypeLanguages::RemoveSelected);

    using namespace ui;
    ui::Column{
        Row{OnClick(Button("btnAdd", "Sprache hinzufügen", "add"), this, &TimeTypeLanguages::Add), remove, Stretch()},
        Grow(m_list)}
        .AttachTo(this);
}

Handler TimeTypeLanguages::Load(TablePtr record)
{
    m_list->SetRows(co_await Table::Select<Translation>(Where(&Translation::TimeTypeId, record->Id)));
}

void TimeTypeLanguages::Clear()
{
    m_list->SetRows({});
}

Handler TimeTypeLanguages::Add()
{
    const auto type = std::static_pointer_cast<KorvaneTimeType>(Record());
    if (!type)
        co_return;
    const auto translation = std::make_shared<Translation>();
    translation->TimeTypeId = type->Id;
    translation->LanguageCode = "code";
    translation->Name = type->Name.isNull() ? QString("") : type->Name;
    co_await translation->Insert();
    co_await Reload();
}

Handler TimeTypeLanguages::RemoveSelected()
{
    if (const auto selected = m_list->Current()) {
        co_await (*selected)->Remove();
        co_await Reload();
    }
}

Handler TimeTypeLanguages::EditSelected()
{
    if (const auto selected = m_list->Current()) {
        if (co_await (new TimeTypeLanguageDialog(*selected))->ShowAsync())
            co_await Reload();
    }
}

} // namespace korvane
