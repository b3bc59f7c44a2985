#include "controls/list/OrderDrag.h"

#include "core/Format.h"
#include "store/tables/orders/KorvaneOrders.h"
#include "ui/Painting.h"

#include <QDrag>
#include <QMimeData>
#include <QPainter>
#include <QRegularExpression>
#include <QWidget>

namespace korvane {
namespace {

std::function<bool(const QMimeData&)> replacedRunner;

QString Join(const std::vector<int>& numbers)
{
    QStringList texts;
    for (const int number : numbers)
        texts << QString::number(number);
    return texts.join(u',');
}

std::optional<std::vector<int>> Split(const QString& text, int minimum)
{
    std::vector<int> numbers;
    for (const QString& piece : text.split(u',')) {
        bool isNumber = false;
        numbers.push_back(piece.toInt(&isNumber));
        if (!isNumber || numbers.back() < minimum)
            return std::nullopt;
    }
    return numbers;
}

QPixmap Picture(const QString& text, qreal pixelRatio)
{
    const QFont font = theme::StrongFont();
    const QRect rect(0, 0, QFontMetrics(font).horizontalAdvance(text) + 2 * theme::Padding, theme::RowHeight);
    QPixmap picture(rect.size() * pixelRatio);
    picture.setDevicePixelRatio(pixelRatio);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    ui::PaintBox(painter, rect, theme::Accent);
    ui::PaintText(painter, rect, text, font, theme::OnAccent, Qt::AlignHCenter);
    return picture;
}

} // namespace

std::optional<OrderDrag> OrderDrag::Of(const Records<Table>& records, bool shift)
{
    OrderDrag drag{{}, {}, shift};
    for (const TablePtr& record : records) {
        const auto order = std::dynamic_pointer_cast<KorvaneOrders>(record);
        if (!order || !order->ParentOrderNumber.isEmpty())
            return std::nullopt;
        drag.orderIds.push_back(order->Id);
        drag.orderStates.push_back(order->OrderState);
    }
    return records.empty() ? std::nullopt : std::optional(drag);
}

std::optional<OrderDrag> OrderDrag::FromMimeData(const QMimeData* data)
{
    static const QRegularExpression format(
        QRegularExpression::anchoredPattern("KorvaneOrderId=([0-9,]+)\nOrderState=([0-9,]+)\nBanana=(YES|NO)"));
    const auto match = format.match(data ? QString::fromLatin1(data->data(MimeType)) : QString());
    const auto ids = Split(match.captured(1), 1);
    const auto states = Split(match.captured(2), 0);
    if (!ids || !states || ids->size() != states->size())
        return std::nullopt;
    return OrderDrag{*ids, *states, match.captured(3) == u"YES"};
}

std::unique_ptr<QMimeData> OrderDrag::ToMimeData() const
{
    auto data = std::make_unique<QMimeData>();
    data->setText(Join(orderIds));
    data->setData(MimeType, QString("KorvaneOrderId=%1\nOrderState=%2\nBanana=%3")
                                .arg(Join(orderIds), Join(orderStates), shift ? "YES" : "NO")
                                .toLatin1());
    return data;
}

bool OrderDrag::Run(QWidget* source) const
{
    if (replacedRunner)
        return replacedRunner(*ToMimeData());
    auto* drag = new QDrag(source);
    drag->setMimeData(ToMimeData().release());
    const QString text = CountOf(qlonglong(orderIds.size()), "Auftrag", "Aufträge");
    drag->setPixmap(Picture(text, source->devicePixelRatioF()));
    drag->setHotSpot({-theme::Padding, -theme::Gap});
    return drag->exec(Qt::CopyAction | Qt::MoveAction, Qt::MoveAction) != Qt::IgnoreAction;
}

void OrderDrag::SetRunner(std::function<bool(const QMimeData& data)> runner)
{
    replacedRunner = std::move(runner);
}

} // namespace korvane
