// The reader of stored templates, and measuring and painting what it accepts.

#include "FuzzSupport.h"
#include "core/Error.h"
#include "store/tables/orders/KorvaneOrders.h"
#include "ui/markup/Markup.h"

#include <QImage>
#include <QPainter>

using namespace korvane;

namespace {

/// An order with values of each kind, for the bindings to show.
TablePtr Order()
{
    const auto order = std::make_shared<KorvaneOrders>();
    order->Id = 12;
    order->OrderNumber = "A-2019-0042";
    order->Description = "Wartung der Heizung, Zählerstand ablesen";
    order->DueDate = {2019, 3, 5, 14, 7};
    order->OrderState = 2;
    order->NecessaryEmployeeCount = 2;
    order->Scheduled = true;
    return order;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    fuzz::StartApplication<QGuiApplication>(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const Bindings bindings = BindRecords({{"Order", Order()}}, BindRecord(Order()));
    std::optional<Markup> markup;
    try {
        markup.emplace(QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size)));
    } catch (const Error&) {
        return 0; // refused with the place of the fault, as the template editor shows it
    }
    markup->Texts(bindings);
    const QSize measured = markup->Measure(bindings, 240);
    fuzz::Require(measured.width() >= 0 && measured.height() >= 0);

    QImage image(240, 80, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    markup->Paint(painter, image.rect(), bindings);
    return 0;
}
