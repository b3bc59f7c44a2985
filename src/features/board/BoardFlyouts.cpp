/*
 * Provides two panels beside the board: a list of items left open from earlier days and a set of
 * ticks for the company's order flags. Both are built empty and filled by a coroutine that reads
 * the store, `InitializeList` or `Initialize`. They do not touch the board themselves but report
 * the choice through a signal.
 */
#include "features/board/BoardFlyouts.h"

#include "store/Generell.h"
#include "store/OrderStateId.h"
#include "store/Table.h"
#include "store/tables/orders/KorvaneOrderItem.h"
#include "store/tables/staff/KorvaneCompany.h"
#include "ui/Buttons.h"
#include "ui/Inputs.h"
#include "ui/Labels.h"

#include <QCheckBox>
#include <QVBoxLayout>

namespace korvane::board {

OldOrderList::OldOrderList()
    : m_list(new ValueTable<KorvaneOrderItemPtr>(
          "listview",
          {{"Beginn", [](const KorvaneOrderItemPtr& item) { return item->StartDateTime.ToString(u"dd.MM.yy HH:mm"); },
            110},
           {"Auftrag", [](const KorvaneOrderItemPtr& item) { return item->OrderNumber; }, 90},
           {"Kunde", [](const KorvaneOrderItemPtr& item) { return item->CustomerName; }}}))
{
    setObjectName("OldOrderList");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(ui::Paragraph("Einsätze, die vor heute geendet haben und noch nicht abgeschlossen sind."));
    layout->addWidget(m_list, 1);
    connect(m_list, &ValueTableBase::CurrentChanged, this, [this] {
        // The current row may be none, so it is tested before its start is sent.
        if (const auto item = m_list->Current())
            emit GotoDate((*item)->StartDateTime);
    });
}

Handler OldOrderList::InitializeList(std::vector<int> employeeIds)
{
    using I = KorvaneOrderItem;
    // The limit is the start of today: an item that ended yesterday at 23:00 is listed, one that
    // ended today at 08:00 is not.
    auto items = co_await Table::SelectWithJoin<I>(
        WhereIn(&I::EmployeeId, employeeIds).And(&I::EndDateTime, "<", LocalTime::Today()), {}, "KorvaneOrders",
        "OrderId", "Id");
    // `OrderState` is a column of the order that comes with the join; orders from `Backed` upwards
    // count as through.
    std::erase_if(items, [](const KorvaneOrderItemPtr& item) { return item->OrderState >= OrderStateId::Backed; });
    // Items with the same start keep the order in which they were read.
    std::ranges::stable_sort(items, {}, [](const KorvaneOrderItemPtr& item) { return item->StartDateTime; });
    m_list->SetRows({items.begin(), items.end()});
}

PropFilterPanel::PropFilterPanel()
{
    setObjectName("PropFilterFlyout");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(
        ui::Paragraph("Ausgewählt werden die Einsätze, deren Aufträge alle angekreuzten Merkmale haben."));
    // The boxes stay hidden until `Initialize` knows their titles. Index 0 is named CheckBoxProp1,
    // index 9 CheckBoxProp10.
    for (size_t k = 0; k < m_flags.size(); ++k) {
        m_flags[k] = ui::CheckBox(QString("CheckBoxProp%1").arg(k + 1), "-");
        m_flags[k]->hide();
        layout->addWidget(m_flags[k]);
    }
    auto* accept = ui::PrimaryButton("btnAccept", "Auswählen", "filter_alt");
    layout->addWidget(accept, 0, Qt::AlignRight);
    layout->addStretch(1);
    ui::OnClick(accept, this, [this] {
        std::array<bool, 10> flags{};
        for (size_t k = 0; k < flags.size(); ++k)
            flags[k] = m_flags[k]->isChecked();
        emit SetPropertyFilter(flags);
    });
}

Handler PropFilterPanel::Initialize()
{
    const auto company = co_await Table::Get<KorvaneCompany>(Generell::CompanyId);
    // The company was not found, so the boxes remain hidden.
    if (company->Id == 0)
        co_return;
    // The position here must match `m_flags` and the array in the signal: index 2 stands for
    // `OrderProp3` throughout.
    const std::array<QString, 10> titles{
        company->OrderProp1, company->OrderProp2, company->OrderProp3, company->OrderProp4, company->OrderProp5,
        company->OrderProp6, company->OrderProp7, company->OrderProp8, company->OrderProp9, company->OrderProp10};
    for (size_t k = 0; k < titles.size(); ++k) {
        m_flags[k]->setText(titles[k].isEmpty() ? "-" : titles[k]);
        m_flags[k]->setVisible(!titles[k].isEmpty());
    }
}

} // namespace korvane::board
