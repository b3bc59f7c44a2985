/*
 * Checks records and table descriptions in memory, without a server. Columns are reached by
 * position, by member pointer and by name, and the tests pin what new, cloned, assigned and partly
 * copied records hold, down to the difference between a null and an empty text. User-defined
 * columns come from Table::customTableDetails, which is shared by all records, so a test that
 * fills it has to clear it again.
 */
#include "store/tables/crm/KorvaneCustomer.h"
#include "store/tables/forms/KorvaneClientForms.h"
#include "store/tables/orders/KorvaneOrderItem.h"
#include "store/tables/orders/KorvaneOrders.h"
#include "store/tables/staff/KorvaneColumnRights.h"
#include "support/Testing.h"

#include <QScopeGuard>

namespace korvane {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

// The table has to exist, since FindTable returns nullptr for an unknown name and the result is
// used unchecked.
QStringList FirstColumns(const QString& table, int count)
{
    QStringList names;
    for (const Column& column : FindTable(table)->Columns().first(count))
        names << column.name;
    return names;
}

TEST(Record, ColumnsKeepTheirOrderAndMarks)
{
    EXPECT_THAT(FirstColumns("KorvaneOrders", 7),
                ElementsAre("Id", "GuidId", "Created", "CreatedBy", "Modified", "ModifiedBy", "CompanyId"));
    EXPECT_THAT(FirstColumns("KorvaneObjectJoin", 5),
                ElementsAre("Id", "Created", "CreatedBy", "CreatedByEmployeeId", "Modified"));
    EXPECT_THAT(FirstColumns("KorvaneClientForms", 2), ElementsAre("Id", "EmployeeId"));
    EXPECT_EQ(KorvaneOrders::StaticInfo().Columns().back().name, "DistanceToHome");

    const Column& state = ColumnOf(&KorvaneOrders::OrderState);
    EXPECT_EQ(state.name, "OrderState");
    EXPECT_EQ(state.Caption(), "Status");
    EXPECT_EQ(state.relationTable, "KorvaneOrderState");
    EXPECT_TRUE(state.indexed);
    EXPECT_EQ(ColumnOf(&KorvaneOrders::AssignedFormsXml).TypeText(), "System.Xml.XmlDocument");
    EXPECT_EQ(ColumnOf(&KorvaneOrders::OrderTypeName).seekFieldName, "OrderTypeId");
    EXPECT_EQ(ColumnOf(&KorvaneOrders::Id).name, "Id");
    EXPECT_TRUE(KorvaneOrders::StaticInfo().Of(&KorvaneOrders::Id).defaultField);
}

TEST(Record, CatalogueIsConsistent)
{
    QStringList secrets;
    for (const TableInfo* table : AllTables()) {
        const TablePtr record = table->Create();
        // Compares addresses: a record and the catalogue have to refer to the same description
        // object, not to equal ones.
        EXPECT_EQ(&record->Info(), FindTable(table->Name()));
        EXPECT_TRUE(record->Equals(*record->Clone()));
        for (const Column& column : table->Properties()) {
            SCOPED_TRACE((table->Name() + '.' + column.name).toStdString());
            EXPECT_NO_THROW(column.Text(*record));
            // A header with an underscore counts as a key; if Caption gives it back unchanged, no
            // text was found for it.
            EXPECT_FALSE(column.header.contains('_') && column.Caption() == column.header) << "a key without a text";
            EXPECT_TRUE(column.relationTable.isEmpty() || FindTable(column.relationTable));
            EXPECT_TRUE(!column.IsLookup() || FindTable(column.seekTableName)->Has(column.seekReturnFieldName));
            if (column.secret)
                secrets << column.name;
        }
    }
    EXPECT_EQ(FindTable("korvaneorders"), nullptr);
    // The list collects one entry for each marked property of each table, so a name marked in two
    // tables would have to stand here twice.
    EXPECT_THAT(secrets,
                UnorderedElementsAre("Password", "ExchgPassword", "ExchgCalendarPassword", "SmtpPassword", "apiKEY",
                                     "QTXPwd", "BingGeoKey", "OneTimeAccessCode", "AccessCode", "CalendarAboKey"));
}

TEST(Record, NewRecordsTellAbsentFromEmpty)
{
    const KorvaneCustomer customer;
    EXPECT_TRUE(customer.Name.isNull());
    EXPECT_FALSE(customer.InfoText.isNull());
    EXPECT_TRUE(KorvaneClientForms().CreatesOrderItem);
    EXPECT_EQ(KorvaneColumnRights().ColumnRight, 2);

    KorvaneCustomer emptied;
    emptied.Name = "";
    // QString's own == takes null and empty as equal, so Equals has to tell them apart by other
    // means.
    EXPECT_FALSE(emptied.Equals(customer));
}

TEST(Record, FieldsAreReachedByName)
{
    KorvaneOrderItem item;
    // A path through an unset Order gives an invalid value instead of failing.
    EXPECT_FALSE(item.GetField("Order.ZipCity").isValid());
    item.Order = std::make_shared<KorvaneOrders>();
    EXPECT_TRUE(item.Order->SetField("CustomerZip", "26122"));
    EXPECT_TRUE(item.Order->SetField("CustomerCity", "Oldenburg"));
    // ZipCity is put together from the two fields set above, so it can be read but not written.
    EXPECT_FALSE(item.Order->SetField("ZipCity", "derived"));
    EXPECT_FALSE(item.SetField("Nonsense", 1));
    item.StartDateTime = {2024, 3, 4, 8, 30};
    item.Distance = 12.5;

    EXPECT_EQ(item.FieldText("Order.ZipCity"), "26122 Oldenburg");
    EXPECT_EQ(item.FieldText("StartDateTime"), "04.03.2024 08:30");
    EXPECT_EQ(item.FieldText("EndDateTime"), "");
    EXPECT_EQ(item.FieldText("Distance"), "12,5");
}

TEST(Record, CopiesOwnTheirUserDefinedColumns)
{
    // Has to be filled before the record is created, as that is when it gets its fields: just one
    // here, because Farbe belongs to KorvaneOrders.
    Table::customTableDetails = {{"KorvaneCustomer", "Branche"}, {"KorvaneOrders", "Farbe"}};
    const auto cleanUp = qScopeGuard([] { Table::customTableDetails.clear(); });
    const auto customer = std::make_shared<KorvaneCustomer>();
    ASSERT_EQ(customer->customFields.size(), 1);

    const KorvaneCustomerPtr copy = Copy(customer);
    // Set after the copy was taken, so the copy must not show the value until Assign brings it
    // over.
    customer->SetField("Branche", "Bäckerei");
    EXPECT_FALSE(customer->Equals(*copy));
    copy->Assign(*customer);
    EXPECT_EQ(copy->FieldText("Branche"), "Bäckerei");
    EXPECT_TRUE(customer->Equals(*copy));
}

TEST(Record, CopyPropertiesLeavesIdentityAndWhatTheSourceLacks)
{
    KorvaneOrderItem source;
    source.Id = 1;
    source.CreatedBy = "anna";
    source.EmployeeId = 7;
    // An empty text counts as a value and replaces K2, whereas the note and the Order, never set
    // in the source, leave what the target has.
    source.KorId = "";
    source.timeParts = {{TimeTypeEnum::WorkingTime, 4}};
    KorvaneOrderItem target;
    target.Id = 2;
    target.KorId = "K2";
    target.OrderItemNote = "bleibt";
    target.Order = std::make_shared<KorvaneOrders>();

    Table::CopyProperties(source, target);

    EXPECT_EQ(target.Id, 2);
    // The source's creator is not carried over, just like its Id.
    EXPECT_TRUE(target.CreatedBy.isNull());
    EXPECT_EQ(target.EmployeeId, 7);
    EXPECT_EQ(target.KorId, "");
    EXPECT_EQ(target.OrderItemNote, "bleibt");
    EXPECT_NE(target.Order, nullptr);
    EXPECT_EQ(target.timeParts, source.timeParts);
}

} // namespace
} // namespace korvane
