/*
 * Follows one new order through the orders page: a file and a note are attached and the file is
 * opened again, then edits collide with changes made behind the editor's back. The fixture
 * replaces the file opener, so that files are recorded instead of launched, and takes it back at
 * the end. Changes by a colleague are played by SQL sent straight to the server, which the open
 * editor learns of only when it saves.
 */
#include "store/files/FileLauncher.h"
#include "store/tables/crm/KorvaneObjectJoin.h"
#include "store/tables/orders/KorvaneOrders.h"
#include "support/WindowTest.h"

#include <QApplication>
#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <QTemporaryDir>

namespace korvane {

namespace {

using Order = KorvaneOrders;
using testing::HasSubstr;

/// Lets a file fall onto a widget, as the desktop's drag and drop does.
void DropFile(QWidget* target, const QString& path)
{
    // Both events hold only a pointer to this data. It may live on the stack because sendEvent
    // returns after the event has been handled.
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(path)});
    const QPoint point = target->rect().center();
    // A drag enter goes before the drop, as in a real drag, so that the target can accept the data
    // first.
    QDragEnterEvent enter(point, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    QDropEvent drop(QPointF(point), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
}

struct OrderJourney : WindowTest
{
    OrderJourney()
    {
        FileLauncher::SetOpener([this](const QString& path) {
            opened << path;
            return true;
        });
    }
    // The opener captures this and is shared by the whole process, so it must be cleared before
    // the fixture's members are gone.
    ~OrderJourney() override { FileLauncher::SetOpener({}); }

    KorvaneOrdersPtr order = All<Order>(Where(&Order::OrderState, int(OrderStateId::New))).back();
    QStringList opened;
};

TEST_F(OrderJourney, ANoteAndADroppedFileAreLinkedAndTheFileOpensAgain)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("Zählerstand.pdf");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("%PDF-1.4 Zählerstand");
    // Closing flushes the buffer; the drop would otherwise read a file that may still be empty.
    file.close();

    client.Open("OrdersPage", order->Id);
    Choose("flieView", "Verknüpfungen");
    Settle();
    // Item views take drops on their viewport, not on the outer widget.
    DropFile(Find<QAbstractItemView>("pivotitem_links/listView")->viewport(), path);
    ASSERT_TRUE(Eventually([&] { return RowsOf("pivotitem_links/listView").join('\n').contains("Zählerstand"); }));
    Click("pivotitem_links/btnShowFolders");
    Type("korRichEditBox", "Zähler hängt im Keller links.");
    Click("btnOk");
    ASSERT_TRUE(Eventually([&] { return RowsOf("pivotitem_links/listView").join('\n').contains("Keller links"); }));
    SaveScreenshot(client.shell.get(), "order-timeline");

    DoubleClickRow("pivotitem_links/listView", "Zählerstand");
    ChooseMenu("menuShowAttachment");
    ASSERT_TRUE(Eventually([&] { return !opened.isEmpty(); }));
    QFile downloaded(opened.first());
    ASSERT_TRUE(downloaded.open(QIODevice::ReadOnly));
    // Equal bytes show that the stored content came back, not just a file of the same name.
    EXPECT_EQ(downloaded.readAll(), QByteArray("%PDF-1.4 Zählerstand"));
}

TEST_F(OrderJourney, AColleaguesChangeIsToldAndAPlannedOrderRefusesEdits)
{
    client.Open("OrdersPage", order->Id);
    // The far Modified time differs from the one the editor has read, which marks the order as
    // changed by someone else. The state stays new, so the conflict is told and not the state.
    server.Sql(QString("UPDATE KorvaneOrders SET CustomerReference = 'R-5', Modified = '2099-01-01 00:00:00' "
                       "WHERE Id = %1")
                   .arg(order->Id));
    Fill("ShortDescription", "Zweiter Termin nötig");
    EXPECT_THAT(AnswerMessage().toStdString(), HasSubstr("anderen Benutzer"));
    Settle();
    EXPECT_EQ(TextOf("CustomerReference"), "R-5");

    // This time Modified is left alone, so only the state, 2 for planned, can be the reason for
    // the refusal.
    server.Sql(QString("UPDATE KorvaneOrders SET OrderState = 2 WHERE Id = %1").arg(order->Id));
    Fill("ShortDescription", "Zweiter Termin nötig");
    EXPECT_THAT(AnswerMessage().toStdString(), HasSubstr("nicht mehr geändert"));
    Settle();
    EXPECT_EQ(Stored(order)->ShortDescription, order->ShortDescription);
    EXPECT_EQ(TextOf("ShortDescription"), order->ShortDescription);
    SaveScreenshot(client.shell.get(), "order-refused");
}

} // namespace

} // namespace korvane
