#pragma once

#include "core/Handler.h"
#include "store/RecordPtrs.h"
#include "ui/ValueTable.h"

#include <QWidget>

#include <functional>
#include <optional>

class QLabel;
class QPushButton;

namespace korvane {
class CategorySelectionControl;
}

namespace korvane::board {

/// Replaces each "{{Name}}" by the record's value of that property, or by "!!Fehler:Name!!" where it has none. One
/// pass from left to right: what a value brings in is not expanded again.
QString ParseTemplate(const QString& text, const Table& record);

struct FinishMail
{
    QString recipient;
    QString subject;
    QString body;
};
/// The mail that tells the company of a finished order; none without an address for it.
std::optional<FinishMail> FinishMailFor(const KorvaneCompany& company, const KorvaneOrders& order);

/// Why the order cannot be finished, in a line; empty when it can.
QString WhyNotFinishable(const KorvaneOrders& order, const std::vector<KorvaneOrderItemPtr>& items);

/// Shows an order's categories and items before it is closed as finished; OK is possible only when every item is
/// completed and the order is not finished already.
class FlyoutOrder : public QWidget
{
    Q_OBJECT

public:
    FlyoutOrder();
    Handler SetOrder(KorvaneOrdersPtr order);

signals:
    void OkPressed(korvane::KorvaneOrdersPtr order);
    void AbortPressed();

private:
    KorvaneOrdersPtr m_order;
    CategorySelectionControl* m_categories;
    ValueTable<KorvaneOrderItemPtr>* m_items;
    QLabel* m_reason;
    QPushButton* m_ok;
    QPushButton* m_abort;
};

/// Lets the dispatcher finish the order in a side panel over `host`. On OK, `record` stores the finish; once it has
/// answered true, the mail to the company's address for finished orders is opened. Answers whether it was finished.
Task<bool> FinishOrder(QWidget* host, KorvaneOrdersPtr order, std::function<Task<bool>(KorvaneOrdersPtr)> record);

} // namespace korvane::board
