/*
 * Lets the user finish an order in a side panel, has the caller's function record it, and then
 * opens a mail about it if the company has a recipient for that. FlyoutOrder shows the order and
 * reports the choice; FinishOrder waits for it, reads the order and its items again and repeats
 * the check before it records anything. WhyNotFinishable holds the conditions for both checks, so
 * the panel and the final step agree. Throughout, the caller's copy of the order is kept apart
 * from the stored row and is overwritten from it by ShowStored.
 */
#include "features/board/FinishOrder.h"

#include "core/Format.h"
#include "core/Task.h"
#include "features/orders/CategorySelectionControl.h"
#include "store/Generell.h"
#include "store/Table.h"
#include "store/tables/orders/KorvaneOrderItem.h"
#include "store/tables/orders/KorvaneOrders.h"
#include "store/tables/staff/KorvaneCompany.h"
#include "ui/Buttons.h"
#include "ui/Desktop.h"
#include "ui/Labels.h"
#include "ui/Message.h"
#include "ui/PropertyFlyout.h"

#include <QPushButton>
#include <QVBoxLayout>

namespace korvane::board {

namespace {

// The same number is compared with the state of an order and with the state of its items.
constexpr int Completed = 9;

/// The record's own property or user-defined column of that name. A path such as "Employee.AccessCode" names none,
/// and a secret column gives nothing, so that a mail cannot carry an access code.
QVariant PropertyValue(const Table& record, const QString& name)
{
    // A column found here settles the matter, even a secret one: a custom field of the same name
    // is then not consulted.
    if (const Column* column = record.Info().Find(name))
        return column->secret ? QVariant() : column->Get(record);
    const CustomField* field = record.FindCustomField(name);
    return field ? field->FieldValue : QVariant();
}

/// Why the order as it is stored now cannot be finished, where the panel offered it; empty when it can.
QString WhyNotFinishedAfterAll(const KorvaneOrders& stored, const std::vector<KorvaneOrderItemPtr>& items)
{
    if (stored.Id == 0)
        return "Der Auftrag wurde inzwischen gelöscht.";
    // Tested before WhyNotFinishable, which would refuse this too but with a general text. The
    // name is left out when it is unknown or the user's own.
    if (stored.OrderState == Completed) {
        const QString by = stored.ModifiedBy.isEmpty() || stored.ModifiedBy == Generell::UserName
                               ? QString()
                               : " von " + stored.ModifiedBy;
        return "Der Auftrag " + stored.OrderNumber + " wurde inzwischen" + by +
               " abgeschlossen. Er wird nicht noch einmal abgeschlossen, und keine weitere Mail wird geöffnet.";
    }
    const QString reason = WhyNotFinishable(stored, items);
    return reason.isEmpty() ? reason
                            : "Der Auftrag " + stored.OrderNumber + " kann nicht abgeschlossen werden. " + reason;
}

/// The list's copy shows the stored row from now on.
void ShowStored(KorvaneOrders& shown, const KorvaneOrders& stored)
{
    Table::CopyProperties(stored, shown);
    shown.Modified = stored.Modified;
    shown.ModifiedBy = stored.ModifiedBy;
    // Comes last, so that whoever listens sees the copy with all its new values, the change stamp
    // included.
    shown.NotifyPropertyChanged();
}

} // namespace

// Copies the text and replaces each {{name}} by the record's value. In "Auftrag {{OrderNumber}}
// fertig" open is 8, close is 21, the name is the 11 characters from 10, and the search goes on at
// 23. Inserted values are not searched again, so braces in them stay as text. An absent value
// leaves "!!Fehler:name!!" where it would have stood.
QString ParseTemplate(const QString& text, const Table& record)
{
    QString result;
    qsizetype position = 0;
    for (;;) {
        const qsizetype open = text.indexOf(u"{{", position);
        const qsizetype close = open < 0 ? -1 : text.indexOf(u"}}", open + 2);
        // Without another complete pair the rest is taken over as it is, an opening "{{" that is
        // never closed included.
        if (close < 0) {
            result += text.mid(position);
            return result;
        }
        result += text.mid(position, open - position);
        QString name = text.mid(open + 2, close - open - 2);
        name.remove(u'{');
        name.remove(u'}');
        const QVariant value = PropertyValue(record, name);
        result += IsAbsent(value) ? "!!Fehler:" + name + "!!" : DefaultText(value);
        position = close + 2;
    }
}

// Gives nothing when the company has no recipient, which means that no mail is wanted. A company
// without a text of its own gets the built-in one; the subject is the same in both cases.
std::optional<FinishMail> FinishMailFor(const KorvaneCompany& company, const KorvaneOrders& order)
{
    if (company.EmailTo4FinishedOrders.isEmpty())
        return std::nullopt;
    FinishMail mail{company.EmailTo4FinishedOrders, "Auftrag " + order.OrderNumber + " abgeschlossen", {}};
    mail.body = company.FinalOrderText.isEmpty() ? "Hallo,\nDer Auftrag " + order.OrderNumber + " für " +
                                                       order.CustomerName + " wurde soeben abgeschlossen.\n"
                                                 : ParseTemplate(company.FinalOrderText, order);
    return mail;
}

// An empty result means that the order can be finished; otherwise it is the sentence to show. One
// open item of one gives the singular sentence, one of three gives "1 von 3 Einsätzen ist", two of
// three "2 von 3 Einsätzen sind".
QString WhyNotFinishable(const KorvaneOrders& order, const std::vector<KorvaneOrderItemPtr>& items)
{
    if (order.OrderState == Completed)
        return "Der Auftrag ist bereits abgeschlossen.";
    // Needs its own test: with no items the count of open ones below would be 0, and the order
    // would pass as finishable.
    if (items.empty())
        return "Der Auftrag hat keine Einsätze, die erledigt sein könnten.";
    const auto open = std::ranges::count_if(items, [](const auto& item) { return item->OrderItemState != Completed; });
    if (open == 0)
        return {};
    return open == 1 && items.size() == 1 ? QString("Der Einsatz ist noch nicht erledigt.")
                                          : QString("%1 von %2 Einsätzen %3 noch nicht erledigt.")
                                                .arg(open)
                                                .arg(items.size())
                                                .arg(open == 1 ? "ist" : "sind");
}

FlyoutOrder::FlyoutOrder()
    : m_categories(new CategorySelectionControl),
      m_items(new ValueTable<KorvaneOrderItemPtr>(
          "listView",
          {{"Beginn", [](const KorvaneOrderItemPtr& item) { return FormatDateTime(item->StartDateTime); }, 130},
           {"Mitarbeiter", [](const KorvaneOrderItemPtr& item) { return item->EmployeeName(); }},
           {"Erledigt",
            [](const KorvaneOrderItemPtr& item) { return item->OrderItemState == Completed ? "ja" : "nein"; }, 70}})),
      m_reason(ui::Hint()),
      m_ok(ui::PrimaryButton("btnOK", "Abschließen", "task_alt")),
      m_abort(ui::Button("btnAbort", "Abbrechen"))
{
    setObjectName("FlyoutOrder");
    m_categories->setObjectName("categorySelectionControl");
    // Stays off until SetOrder has checked the stored order, so that nothing can be confirmed
    // while it is still loading.
    m_ok->setEnabled(false);
    m_reason->setObjectName("textNotFinishable");
    m_reason->setWordWrap(true);
    m_reason->hide();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_categories);
    layout->addWidget(ui::Label("Einsätze"));
    layout->addWidget(m_items, 1);
    layout->addWidget(m_reason);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_abort);
    buttons->addWidget(m_ok);
    layout->addLayout(buttons);
    connect(m_ok, &QPushButton::clicked, this, [this] {
        // Switched off before the signal goes out, so that a second click cannot report the same
        // order again.
        m_ok->setEnabled(false);
        emit OkPressed(m_order);
    });
    connect(m_abort, &QPushButton::clicked, this, &FlyoutOrder::AbortPressed);
}

// Fills the panel in steps, as the reads come back. The pointer is taken by value because the
// coroutine goes on using it after its first wait, when a reference to the caller's variable might
// be gone.
Handler FlyoutOrder::SetOrder(KorvaneOrdersPtr order)
{
    if (!order)
        co_return;
    m_order = order;
    m_categories->SetRecord(order);
    // A list's copy may be older than a colleague's finish.
    const auto stored = Table::Get<KorvaneOrders>(order->Id);
    const auto items = co_await Table::Select<KorvaneOrderItem>(Where(&KorvaneOrderItem::OrderId, order->Id));
    // Filled whether or not the order can be finished, so that the user sees which items are still
    // open.
    m_items->SetRows({items.begin(), items.end()});
    const QString reason = WhyNotFinishable(*co_await stored, items);
    m_reason->setText(reason);
    m_reason->setVisible(!reason.isEmpty());
    m_ok->setEnabled(reason.isEmpty());
}

// Returns true once `record` has succeeded, whether or not a mail follows; cancelling, a refusal
// and a failed `record` give false. `order` is the copy the caller shows, and it stays untouched
// until the stored row is known.
Task<bool> FinishOrder(QWidget* host, KorvaneOrdersPtr order, std::function<Task<bool>(KorvaneOrdersPtr)> record)
{
    auto* flyout = new FlyoutOrder;
    auto* panel = new PropertyFlyout(host, "Auftrag abschließen");
    panel->SetContent(flyout);
    const LayerAnswer<bool> chosen(panel);
    QObject::connect(flyout, &FlyoutOrder::OkPressed, panel, [chosen] { chosen.Give(true); });
    QObject::connect(flyout, &FlyoutOrder::AbortPressed, panel, [chosen] { chosen.Give(false); });
    panel->ShowWindow();
    flyout->SetOrder(order);
    // Without an answer the choice counts as cancelled.
    if (!(co_await chosen.Result()).value_or(false))
        co_return false;

    // The panel may have stood open while a colleague finished the order or its device took an item back. The mail is
    // made of the order as read by itself, where a text that was never set has no value, unlike in a list's copy.
    const auto stored = co_await Table::Get<KorvaneOrders>(order->Id);
    const auto items = co_await Table::Select<KorvaneOrderItem>(Where(&KorvaneOrderItem::OrderId, order->Id));
    if (const QString refusal = WhyNotFinishedAfterAll(*stored, items); !refusal.isEmpty()) {
        // A deleted order comes back with Id 0. Copying that row would wipe the values in the
        // list, so the caller's copy keeps them.
        if (stored->Id != 0)
            ShowStored(*order, *stored);
        co_await ui::Tell(refusal, "Auftrag abschließen");
        co_return false;
    }
    // Gets the row just read and not the list's copy, so that the finish is based on the values
    // checked above.
    if (!co_await record(stored))
        co_return false;
    // Done before the mail, so that the list already shows the finished order while the mail is
    // being opened.
    ShowStored(*order, *stored);

    // The order is recorded by now, so a company that is not found merely means that there is no
    // mail.
    const auto company = co_await Table::Get<KorvaneCompany>(Generell::CompanyId);
    if (company->Id != 0)
        if (const auto mail = FinishMailFor(*company, *stored))
            co_await Desktop::Current().WriteMail(mail->recipient, mail->subject, mail->body,
                                                  "Der Auftrag " + stored->OrderNumber + " ist abgeschlossen.");
    co_return true;
}

} // namespace korvane::board
