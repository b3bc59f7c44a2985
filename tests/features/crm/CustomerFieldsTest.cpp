/*
 * Checks the inputs that the customer editor builds for user-defined columns: their place in the
 * grid, the text they show for each type, and what reaches the table. AddColumnOfEachType has to
 * run before an editor or page opens, because the inputs follow from the definitions it stores.
 * CustomerFieldsTest then opens a single editor on a customer of its own, whereas the last test
 * goes through the customer page and switches between two existing records to see the values
 * loaded again.
 */
#include "controls/editor/RecordSaver.h"
#include "features/crm/ContactViews.h"
#include "store/tables/system/KorvaneTableAdditionalFields.h"
#include "store/tables/system/KorvaneTableMain.h"
#include "support/Driving.h"
#include "support/WidgetTests.h"
#include "support/WindowTest.h"

#include <QGridLayout>
#include <QScrollArea>

namespace korvane {

namespace {

using testing::IsEmpty;
using Customer = KorvaneCustomer;
using Column = KorvaneTableAdditionalFields;

/// Gives the customer table a user-defined column of each type, laid out in two rows of two, as a login reads them.
void AddColumnOfEachType()
{
    // The column definitions refer to this record by its Id, so it must exist before them.
    const auto managed = StoreTest::Add<KorvaneTableMain>({{&KorvaneTableMain::TableObject, "KorvaneCustomer"}});
    // Each entry holds name, header, type, row and column. Besuch has an empty header, for which
    // the caption shows the column's name instead.
    const std::tuple<const char*, const char*, const char*, int, int> columns[] = {
        {"Ausweis", "Ausweisnummer", "VARCHAR", 0, 0},
        {"Menge", "Stückzahl", "SYSTEM.INT32", 0, 1},
        {"Besuch", "", "SYSTEM.DATETIME", 1, 0},
        {"Rabatt", "Rabatt", "SYSTEM.DOUBLE", 1, 1}};
    for (const auto& [name, header, type, row, column] : columns)
        StoreTest::Add<Column>({{&Column::TableMainId, managed->Id},
                                {&Column::ColumnName, name},
                                {&Column::ColumnHeader, header},
                                {&Column::ColumnType, type},
                                {&Column::ColumnRow, row},
                                {&Column::ColumnColumn, column}});
    // The definitions must be stored before the table is checked against them, and the caches are
    // reloaded last so that they pick up the new columns.
    Await(Table::CheckTable(Customer::StaticInfo()));
    StoreTest::ReloadCaches();
}

/// Scrolls the editor's tab to the user-defined columns.
void ShowColumns()
{
    // Climbs from the input to the window and scrolls each scroll area on the way, so nested ones
    // are covered too. The margin of 120 pixels is vertical; the horizontal one is 0.
    for (QWidget* widget = Find("Ausweis"); widget; widget = widget->parentWidget()) {
        if (auto* scrolled = qobject_cast<QScrollArea*>(widget))
            scrolled->ensureWidgetVisible(Find("captionBesuch"), 0, 120);
    }
}

class CustomerFieldsTest : public EditorTest
{
public:
    CustomerFieldsTest()
    {
        // Comes first because the customer below is added with values for the new columns. Ausweis
        // gets none, so its input starts out empty.
        AddColumnOfEachType();
        customer = Add<Customer>({{&Customer::Name, "Hafen AG"},
                                  {"Menge", 42},
                                  {"Besuch", QVariant::fromValue(LocalTime(2026, 3, 5, 14, 30))},
                                  {"Rabatt", 2.5}});
        Open(new CustomerView, customer);
    }

    /// Row and grid column of a widget in the grid of the user-defined columns.
    static std::pair<int, int> PlaceOf(const QString& name)
    {
        QWidget* widget = Find(name);
        auto* grid = qobject_cast<QGridLayout*>(widget->parentWidget()->layout());
        // Without a grid layout the result stays {-1, -1}, which equals none of the expected
        // places, so the comparison fails instead of crashing.
        int row = -1, column = -1, rowSpan = 0, columnSpan = 0;
        if (grid)
            grid->getItemPosition(grid->indexOf(widget), &row, &column, &rowSpan, &columnSpan);
        return {row, column};
    }

    // Asks the table directly, so a value the editor merely holds but has not saved does not
    // count.
    QString Cell(const QString& column)
    {
        return server.Value(QString("SELECT %1 FROM KorvaneCustomer WHERE Id = %2").arg(column).arg(customer->Id));
    }

    KorvaneCustomerPtr customer;
};

TEST_F(CustomerFieldsTest, EachColumnHasTheInputOfItsTypeAtItsRowAndColumn)
{
    ShowColumns();
    SaveScreenshot(Find("Ausweis")->window(), "customer-custom-fields");
    // A user-defined column takes two grid columns, caption and input, so layout column c becomes
    // 2c and 2c + 1. Menge in layout column 1 thus has its caption at {0, 2} and its input at {0,
    // 3}.
    const std::pair<const char*, std::pair<int, int>> places[] = {
        {"captionAusweis", {0, 0}}, {"Ausweis", {0, 1}}, {"captionMenge", {0, 2}}, {"Menge", {0, 3}},
        {"captionBesuch", {1, 0}},  {"Besuch", {1, 1}},  {"captionRabatt", {1, 2}}};
    for (const auto& [name, place] : places)
        EXPECT_EQ(PlaceOf(name), place) << name;
    EXPECT_EQ(TextOf("captionBesuch"), "Besuch");
    EXPECT_EQ(TextOf("captionRabatt"), "Rabatt");
    // The SYSTEM.DOUBLE column has a caption but no visible input, which is why the places above
    // list only captionRabatt.
    EXPECT_FALSE(FindVisible("Rabatt"));

    auto* grid = static_cast<QGridLayout*>(Find("Ausweis")->parentWidget()->layout());
    EXPECT_EQ(grid->rowCount(), 2);
    for (int row = 0; row < grid->rowCount(); ++row)
        EXPECT_EQ(grid->cellRect(row, 1).height(), 40) << row;
    // Captions and inputs share the width 1 to 2 in both halves. Stretch factors alone do not
    // prove the result, so the real cell widths are measured as well, with a tolerance of 0.1.
    EXPECT_EQ(
        (std::vector{grid->columnStretch(0), grid->columnStretch(1), grid->columnStretch(2), grid->columnStretch(3)}),
        (std::vector{1, 2, 1, 2}));
    EXPECT_NEAR(double(grid->cellRect(0, 1).width()) / grid->cellRect(0, 0).width(), 2.0, 0.1);

    EXPECT_EQ(TextOf("Ausweis"), "");
    EXPECT_EQ(TextOf("Menge"), "42");
    EXPECT_EQ(TextOf("Besuch/date"), "05.03.2026");
    EXPECT_EQ(TextOf("Besuch/time"), "14:30");
}

TEST_F(CustomerFieldsTest, AWholeNumberKeepsATextThatBeginsWithADigitAndStoresZeroForIt)
{
    ReportedErrors errors;
    // The first character decides: "x" is refused, while "1a2" remains in the input until the save
    // stores 0 and the input shows that 0.
    Type("Menge", "x");
    EXPECT_EQ(TextOf("Menge"), "");
    Type("Menge", "1a2");
    EXPECT_EQ(TextOf("Menge"), "1a2");
    Fill("Menge", "1a2");
    SettleSaves();
    EXPECT_EQ(Cell("Menge"), "0");
    EXPECT_EQ(TextOf("Menge"), "0");

    Fill("Ausweis", "A-17");
    // Only the date is typed: "6.3.26" is read as 6 March 2026, and the time 14:30 from the
    // original value has to survive.
    Fill("Besuch/date", "6.3.26");
    SettleSaves();
    EXPECT_THAT(errors.messages, IsEmpty());
    const TablePtr stored = Stored(customer);
    EXPECT_EQ(stored->GetField("Ausweis").toString(), "A-17");
    EXPECT_EQ(stored->GetField("Besuch").value<LocalTime>(), LocalTime(2026, 3, 6, 14, 30));
    // Rabatt cannot be edited here, yet saving the other columns must leave its 2.5 untouched.
    EXPECT_EQ(stored->GetField("Rabatt").toDouble(), 2.5);
}

using CustomerFieldsOnDemoData = WindowTest;

TEST_F(CustomerFieldsOnDemoData, WhatIsTypedIsStoredAndShownAgain)
{
    AddColumnOfEachType();
    // The lowest and the highest Id give two different customers as long as the table holds more
    // than one.
    const auto customer = Await(Table::SelectFirst<Customer>({}, "Id"));
    const auto other = Await(Table::SelectFirst<Customer>({}, "Id DESC"));
    client.Open("CustomerPage");
    QApplication::setActiveWindow(client.shell.get());
    ClickRow("listView", customer->Name);
    Settle();
    Fill("Ausweis", "A-4711");
    Fill("Menge", "12");
    Fill("Besuch/date", "5.3.26");
    Fill("Besuch/time", "14:30");
    Await(RecordSaver::WhenIdle());
    // Going to another customer and back makes the inputs load their values again, so the later
    // checks do not just see leftovers of the typing. The other customer has no Menge, and an
    // empty input shows that the 12 was not carried over.
    ClickRow("listView", other->Name);
    Settle();
    EXPECT_EQ(TextOf("Menge"), "");
    ClickRow("listView", customer->Name);
    Settle();
    ShowColumns();
    SaveScreenshot(client.shell.get(), "customer-custom-fields-demo");
    EXPECT_EQ(TextOf("Ausweis"), "A-4711");
    EXPECT_EQ(TextOf("Menge"), "12");
    EXPECT_EQ(TextOf("Besuch/date"), "05.03.2026");
    EXPECT_EQ(TextOf("Besuch/time"), "14:30");
    EXPECT_EQ(Stored(customer)->GetField("Besuch").value<LocalTime>(), LocalTime(2026, 3, 5, 14, 30));
}

} // namespace

} // namespace korvane
