#include "features/panels/ObjectSelector.h"

#include "store/Table.h"
#include "ui/Inputs.h"
#include "ui/Layout.h"
#include "ui/StateOverlay.h"

namespace korvane {

ObjectSelector::ObjectSelector()
    : ResultDialog("Verknüpfung hinzufügen"),
      m_search(ui::SearchField("autoSuggestBox", "Name, Ort, Nummer …")),
      m_hits(new ValueTable<SearchObject>(
          "listView",
          {{.title = "Art", .text = [](const SearchObject& hit) { return hit.ObjectHeader(); }, .width = 64},
           {.title = "Treffer", .text = [](const SearchObject& hit) { return hit.Col1; }},
           {.title = "Gefunden in", .text = [](const SearchObject& hit) { return hit.Value(); }}}))
{
    setObjectName("flyout");
    m_hits->SetEmptyText("search", "Keine Treffer", "Geben Sie einen Suchbegriff ein.");
    SetBody(ui::Column{m_search, ui::Grow(m_hits)});
    AddOkCancel("Verknüpfen");
    SetPreferredSize(560, 420);
    connect(m_search, &QLineEdit::textChanged, this, &ObjectSelector::Search);
    connect(m_hits, &ValueTableBase::RowActivated, this, &ObjectSelector::OnOk);
}

void ObjectSelector::OnOk()
{
    if (const auto hit = m_hits->Current())
        Accept(*hit);
    else
        ShowError("Wählen Sie einen Treffer aus.");
}

Handler ObjectSelector::Search(QString text)
{
    co_await m_load.Begin();
    if (text.trimmed().isEmpty()) {
        m_hits->SetRows({});
        co_return;
    }
    const BusyScope busy(m_hits->State());
    m_hits->SetRows(co_await Table::GetSearchObjects(text));
}

} // namespace korvane
