#include "controls/editor/RelatedList.h"

#include "controls/editor/RecordRegistry.h"
#include "controls/list/nListView.h"
#include "ui/Layout.h"
#include "ui/StateOverlay.h"

namespace korvane {

RelatedList::RelatedList(const TableInfo& related, const QString& foreignKey, const QString& listName)
    : m_related(related),
      m_foreignKey(foreignKey),
      m_listName(listName),
      m_list(new nListView(listName.section('.', -1)))
{
    const QString title = RecordRegistry::PluralTitle(related.Name());
    m_list->SetHeader(title);
    m_list->SetAddButtonVisible(false);
    m_list->SetRemoveButtonVisible(false);
    m_list->View()->State()->SetEmptyText(RecordRegistry::Icon(related.Name()),
                                          QString("Keine %1 zugeordnet").arg(title));
    ui::Column{m_list}.AttachTo(this);
}

Handler RelatedList::Load(TablePtr record)
{
    const BusyScope busy(m_list->View()->State());
    if (!std::exchange(m_hasTemplates, true)) {
        if (m_defaults)
            m_list->AddTemplates(m_listName, *m_defaults);
        else
            m_list->AddTemplates(m_related, m_listName);
    }
    m_list->SetItemsSource(co_await Table::Select(m_related, Where(m_foreignKey, record->Id), m_orderFields));
}

void RelatedList::Clear()
{
    m_list->ClearItemsSource();
}

} // namespace korvane
