/*
 * Shows receipts with a failed output and lets the user repeat outputs, mark them as done or edit
 * the e-mail data. Refresh, run on navigation and by its button, gathers them into m_receiveList;
 * Find replaces that list with the result of a filter. Search derives m_destList from it, and
 * ShowList displays m_destList if it is set, else m_receiveList. Table, lists and detail card
 * share the same receipt objects, so an edit made in the card is also seen by the table once it is
 * refreshed. m_shown is the receipt that the card's buttons act on, null while the card is closed.
 */
#include "features/forms/ReceivePage.h"

#include "controls/editor/RecordSaver.h"

#include "controls/editor/Fields.h"
#include "controls/filters/FilterDialog.h"
#include "core/Format.h"
#include "store/tables/crm/KorvaneCustomer.h"
#include "store/tables/forms/KorvaneReceive.h"
#include "store/tables/orders/KorvaneOrders.h"
#include "store/tables/staff/KorvaneEmployee.h"
#include "ui/Buttons.h"
#include "ui/Inputs.h"
#include "ui/Labels.h"
#include "ui/StateOverlay.h"

#include <QComboBox>

namespace korvane {

namespace {

using R = KorvaneReceive;

/// What the server and this page write into the state columns; any other value is still to be done.
enum OutputState { Failed = -1, ToDo = 0, Done = 1, DoneByHand = 2 };

// One state column of a receipt with its heading. The same table drives the queries in Refresh and
// the state columns of the list, so an entry added here appears in both.
struct Output
{
    const char* column;
    const char* title;
};

/// In the order in which failed receipts are gathered.
constexpr Output Outputs[] = {{"State_Print", "Druck"},    {"State_Print_Internal", "Druck intern"},
                              {"State_Email1", "Email 1"}, {"State_Email2", "Email 2"},
                              {"State_Email3", "Email 3"}, {"State_DMS", "DMS"}};

// A choice in the action box: Apply writes `state` into `column` of the selected receipts.
struct Action
{
    const char* text;
    const char* column;
    int state;
};

// The position in this array is also the index in the combo box, which the constructor fills in
// the same order. Index 3, for example, writes 2 into State_Print_Internal.
constexpr Action Actions[] = {
    {"Druck wiederholen", "State_Print", ToDo},
    {"Druck manuell erledigt", "State_Print", DoneByHand},
    {"Druck intern wiederholen", "State_Print_Internal", ToDo},
    {"Druck intern manuell erledigt", "State_Print_Internal", DoneByHand},
    {"DMS wiederholen", "State_DMS", ToDo},
    {"DMS manuell erledigt", "State_DMS", DoneByHand},
    {"Email 1 wiederholen", "State_Email1", ToDo},
    {"Email 1 manuell erledigt", "State_Email1", DoneByHand},
    {"Email 2 wiederholen", "State_Email2", ToDo},
    {"Email 2 manuell erledigt", "State_Email2", DoneByHand},
    {"Email 3 wiederholen", "State_Email3", ToDo},
    {"Email 3 manuell erledigt", "State_Email3", DoneByHand},
};

QString StateText(int state)
{
    switch (state) {
    case Failed:
        return "fehlgeschlagen";
    case Done:
        return "erledigt";
    case DoneByHand:
        return "manuell erledigt";
    default:
        return "wartet";
    }
}

QColor StateColor(int state)
{
    switch (state) {
    case Failed:
        return theme::Danger;
    case Done:
    case DoneByHand:
        return theme::Success;
    default:
        return theme::TextSecondary;
    }
}

ValueTable<KorvaneReceivePtr>::Columns ListColumns()
{
    // The sort key has a fixed width and starts with the year, so its text order is the order in
    // time, whatever format the column displays.
    ValueTable<KorvaneReceivePtr>::Columns columns{
        {.title = "Eingang",
         .text = [](const KorvaneReceivePtr& receipt) { return FormatDateTime(receipt->Created); },
         .width = 130,
         .sortKey =
             [](const KorvaneReceivePtr& receipt) { return QVariant(receipt->Created.ToString(u"yyyyMMddHHmmss")); }},
        {.title = "Auftrag",
         .text = [](const KorvaneReceivePtr& receipt) { return receipt->OrderNumberOrOrderId(); },
         .width = 100},
        {.title = "Formular", .text = [](const KorvaneReceivePtr& receipt) { return receipt->FormName; }}};
    for (const Output& output : Outputs) {
        // The column name is captured by value, as the functions are called long after the loop
        // has ended; it points to a literal that lives as long as the program. An empty field
        // converts to 0 and therefore reads "wartet".
        columns.push_back(
            {.title = output.title,
             .text = [column = output.column](
                         const KorvaneReceivePtr& receipt) { return StateText(receipt->GetField(column).toInt()); },
             .width = 110,
             .color = [column = output.column](
                          const KorvaneReceivePtr& receipt) { return StateColor(receipt->GetField(column).toInt()); }});
    }
    return columns;
}

void NewestFirst(Records<KorvaneReceive>& receipts)
{
    // Stable, so receipts with the same time keep the order in which they were gathered or read.
    std::ranges::stable_sort(receipts, std::greater{}, &R::Created);
}

} // namespace

ReceivePage::ReceivePage()
    : Page("Empfang"),
      m_list(new ValueTable<KorvaneReceivePtr>("listview", ListColumns())),
      m_find(ui::SearchField("AutoSuggestFind", "Auftragsnummer")),
      m_action(ui::ComboBox("ComboBoxAction")),
      m_detailTitle(ui::Heading())
{
    SetKeptAlive(true);
    m_list->SetKey([](const KorvaneReceivePtr& receipt) { return receipt->Id; });
    m_list->SetMultiSelection(true);
    m_list->SetEmptyText("move_to_inbox", "Keine fehlgeschlagenen Ausgaben",
                         "Alle zurückgemeldeten Formulare sind verarbeitet.");
    m_list->setToolTip("Ein Doppelklick zeigt den Eingang.");
    m_action->setPlaceholderText("Aktion wählen");
    // Has to follow the order of Actions without extra entries, because Apply uses the current
    // index directly as an array index.
    for (const Action& action : Actions)
        m_action->addItem(action.text);
    // A combo box selects its first entry by itself. With -1 it shows the placeholder, and Apply
    // does nothing until the user has chosen.
    m_action->setCurrentIndex(-1);

    Header()->AddAction(ui::OnClick(ui::IconButton("btnFind", "filter_alt", "Filtern"), this, &ReceivePage::Find));
    Header()->AddAction(
        ui::OnClick(ui::IconButton("btnRefresh", "refresh", "Aktualisieren"), this, &ReceivePage::Refresh));
    QPushButton* apply = ui::OnClick(ui::PrimaryButton("btnApply", "Ausführen"), this, &ReceivePage::Apply);

    QWidget* detailForm =
        Form{Section("Eingang"),
             Field(&R::KorId).ReadOnly(),
             Field(&R::FormName).ReadOnly(),
             ShownField("orderText", "Auftrag",
                        [](const Table& record) {
                            const auto& receipt = static_cast<const R&>(record);
                            // Order is set only once OpenDetail has read it; for a receipt without
                            // one, the number or id stored in the receipt is shown instead.
                            return receipt.Order ? receipt.Order->OrderNumber + " " + receipt.Order->ShortDescription
                                                 : receipt.OrderNumberOrOrderId();
                        }),
             ShownField("employeeText", "Mitarbeiter",
                        [](const Table& record) {
                            const auto& receipt = static_cast<const R&>(record);
                            return receipt.Employee ? receipt.Employee->FullName() : QString();
                        }),
             ShownField("customerText", "Kunde",
                        [](const Table& record) {
                            const auto& receipt = static_cast<const R&>(record);
                            return receipt.Customer ? receipt.Customer->Name : QString();
                        }),
             Section("E-Mail 1"),
             Field(&R::Email1_to).Caption("An"),
             Field(&R::Email1_subject).Caption("Betreff"),
             Section("E-Mail 2"),
             Field(&R::Email2_to).Caption("An"),
             Field(&R::Email2_subject).Caption("Betreff")}
            .widget;
    m_detail = ui::Card(
        ui::Column{m_detailTitle, ui::Grow(ui::Scrolled(detailForm)),
                   ui::Row{ui::Stretch(),
                           ui::OnClick(ui::Button("ButtonCancel", "Verwerfen"), this, &ReceivePage::DiscardDetail),
                           ui::OnCommand(ui::PrimaryButton("ButtonSave", "Speichern"), this, &ReceivePage::SaveDetail)}}
            .Margins(theme::Padding),
        0);
    m_detail->setObjectName("detailGrid");
    m_detail->hide();
    SetContent(ui::Row{
        ui::Grow(ui::Card(
            ui::Column{ui::Row{ui::Grow(m_find), m_action, apply}, ui::Grow(m_list)}.Margins(theme::Padding), 0)),
        m_detail});
    m_detail->setFixedWidth(420);

    connect(m_list, &ValueTableBase::RowActivated, this, &ReceivePage::OpenDetail);
    connect(m_find, &QLineEdit::returnPressed, this, &ReceivePage::Search);
    // A search starts with the Enter key, but emptying the field takes effect at once and brings
    // the whole list back.
    connect(m_find, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (text.isEmpty())
            Search();
    });
}

void ReceivePage::OnNavigatedTo(int)
{
    Refresh();
}

// Reads the receipts anew, one query per output column, and drops any search or filter. The result
// is collected in a local list and replaces the shown one only at the end, so the table does not
// display a half-gathered state.
Handler ReceivePage::Refresh()
{
    // Awaited before anything else is touched; Find goes through the same m_load, so the two loads
    // that replace m_receiveList are coordinated with each other.
    co_await m_load.Begin();
    const BusyScope busy(m_list->State());
    // If there was text, this triggers Search through textChanged, which resets the search and
    // shows the old list until the new one is ready.
    m_find->clear();
    Records<R> gathered;
    for (const Output& output : Outputs) {
        for (const KorvaneReceivePtr& receipt : co_await Table::Select<R>(Where(output.column, Failed))) {
            // A receipt can fail in several outputs. One with State_Print and State_DMS at -1 is
            // returned by two queries but listed once, where the print query found it.
            if (std::ranges::any_of(gathered, [&](const auto& known) { return known->KorId == receipt->KorId; }))
                continue;
            // Orders are matched by file name, completely in upper case: the KorId "ab12" looks
            // for "AB12.X5W".
            const auto orders = co_await Table::Select<KorvaneOrders>(
                Where(&KorvaneOrders::KorFileName, QString(receipt->KorId + ".x5w").toUpper()));
            // Without a match the receipt keeps its own number. The number found is set on the
            // object in memory and not saved here.
            if (!orders.empty())
                receipt->OrderNumber = orders.front()->OrderNumber;
            gathered.push_back(receipt);
        }
    }
    m_receiveList = std::move(gathered);
    m_destList.reset();
    m_list->SetFiltered(false);
    ShowList();
}

void ReceivePage::ShowList()
{
    // A copy, so that sorting for display leaves the order of the underlying list alone.
    Records<R> shown = m_destList ? *m_destList : m_receiveList;
    NewestFirst(shown);
    m_list->SetRows(std::move(shown));
}

// Narrows the list in memory, without a request. It searches m_receiveList each time and not the
// previous hits, so a shorter text can bring receipts back.
void ReceivePage::Search()
{
    const QString text = m_find->text().toUpper();
    if (text.isEmpty()) {
        // No value means that no search is active; a list that is set but empty means a search
        // without hits, and ShowList then shows no rows.
        m_destList.reset();
        m_list->SetSearched({});
    } else {
        m_list->SetSearched(m_find->text().trimmed());
        m_destList.emplace();
        std::ranges::copy_if(m_receiveList, std::back_inserter(*m_destList), [&](const auto& receipt) {
            return receipt->OrderNumberOrOrderId().toUpper().contains(text);
        });
    }
    ShowList();
}

Handler ReceivePage::Find()
{
    const auto outcome = co_await (new FilterDialog(R::StaticInfo(), FilterDialog::Mode::SingleFilter))->ShowAsync();
    // No outcome means there is nothing to apply, and the present list stays.
    if (!outcome)
        co_return;
    // Once the filter is deleted, the page returns to its normal content, the failed receipts.
    if (outcome->Result == FilterResult::Deleted) {
        Refresh();
    } else if (outcome->Result == FilterResult::Use) {
        co_await m_load.Begin();
        const BusyScope busy(m_list->State());
        // The filter covers the whole table, so receipts without a failed output can appear too.
        // Later searches run within this result.
        m_receiveList = co_await Table::Select<R>(outcome->Filter.FilterItems);
        m_destList.reset();
        m_list->SetFiltered(true);
        m_list->SetRows(m_receiveList);
    }
}

Handler ReceivePage::Apply()
{
    if (m_action->currentIndex() < 0)
        co_return;
    // Fixed before the first wait: a different choice in the box while the rows are being saved
    // does not affect this run.
    const Action& action = Actions[m_action->currentIndex()];
    // One by one, so that a refusal leaves the rows after it as they are and the list shows what is stored.
    for (const KorvaneReceivePtr& receipt : m_list->Selected()) {
        // A receipt whose state changes from -1 to 0 or 2 stays in the list with its new text. It
        // is dropped at the next Refresh if none of its outputs is at -1 any more.
        co_await receipt->SaveValues({{ColumnRef(action.column), action.state}});
        m_list->Refresh();
    }
}

Handler ReceivePage::OpenDetail()
{
    const std::optional<KorvaneReceivePtr> selected = m_list->Current();
    if (!selected)
        co_return;
    const KorvaneReceivePtr receipt = *selected;
    // An id of 0 stands for no link and costs no request. The linked records are read on opening,
    // since the list does not need them, and before ShowDetail, whose binding displays their
    // names.
    if (receipt->OrderId != 0)
        receipt->Order = co_await Table::Get<KorvaneOrders>(receipt->OrderId);
    if (receipt->EmployeeId != 0)
        receipt->Employee = co_await Table::Get<KorvaneEmployee>(receipt->EmployeeId);
    if (receipt->CustomerId != 0)
        receipt->Customer = co_await Table::Get<KorvaneCustomer>(receipt->CustomerId);
    ShowDetail(receipt);
}

// Binds the card to a receipt and opens it; null unbinds the fields, clears the title and hides
// the card.
void ReceivePage::ShowDetail(const KorvaneReceivePtr& receipt)
{
    m_shown = receipt;
    FieldBinding::BindAll(m_detail, receipt);
    m_detailTitle->setText(receipt ? "Eingang " + receipt->KorId : QString());
    m_detail->setVisible(receipt != nullptr);
}

Handler ReceivePage::SaveDetail()
{
    const KorvaneReceivePtr receipt = m_shown;
    if (!receipt)
        co_return;
    FieldBinding::CommitAll(m_detail);
    // A refusal keeps the edits, and a colleague's change since the receipt was read is shown in their place.
    if (!co_await RecordSaver::Save(receipt)) {
        // During the save the user may have opened another receipt, and its card must not be
        // replaced by this one.
        if (m_shown == receipt)
            ShowDetail(receipt);
        co_return;
    }
    ShowDetail(nullptr);
    // The table holds the same object, so redrawing is enough and no row has to be read again.
    m_list->Refresh();
}

Handler ReceivePage::DiscardDetail()
{
    const KorvaneReceivePtr receipt = m_shown;
    if (!receipt)
        co_return;
    FieldBinding::BindAll(m_detail, nullptr);
    // Closed before the wait; with m_shown null, a second click on either button ends at its first
    // check.
    ShowDetail(nullptr);
    const KorvaneReceivePtr stored = co_await Table::Get<R>(receipt->Id);
    // An Id of 0 says that the row no longer exists in the store, so the receipt leaves both
    // lists. Erasing compares pointers, which works because the lists share the object.
    if (stored->Id == 0) {
        std::erase(m_receiveList, receipt);
        if (m_destList)
            std::erase(*m_destList, receipt);
    } else {
        // The same object stays in both lists; it keeps the order number that only this page knows.
        const QString orderNumber = receipt->OrderNumber;
        // Overwrites the edits in place instead of swapping the object, so that the lists keep
        // pointing to the right receipt.
        receipt->Assign(*stored);
        receipt->OrderNumber = orderNumber;
        receipt->ShallowCopy();
    }
    ShowList();
}

} // namespace korvane
