#include "SentRequest.h"
#include "store/RecordSignals.h"
#include "store/tables/orders/KorvaneOrders.h"
#include "store/tables/planning/KorvaneSimulation.h"
#include "store/tables/system/KorvaneTableAdditionalFields.h"
#include "store/tables/system/KorvaneTableMain.h"
#include "support/StoreTest.h"

namespace korvane {
namespace {

using Order = KorvaneOrders;

class WriteTest : public StoreTest
{
public:
    static KorvaneOrdersPtr BoundOrder()
    {
        const auto order = Add<Order>({{&Order::Note, "alt"}, {&Order::TimeNeeded, 60}, {&Order::OrderState, 1}});
        order->ShallowCopy();
        return order;
    }

    static void AddCustomColumns(const QString& table)
    {
        using Field = KorvaneTableAdditionalFields;
        const int id = Add<KorvaneTableMain>({{"TableObject", table}, {"LogChanges", true}})->Id;
        for (const auto& [name, type] : {std::pair("Tor", "VARCHAR"), {"Etage", "SYSTEM.INT32"}, {"Titel", "LABEL"}})
            Add<Field>({{&Field::TableMainId, id}, {&Field::ColumnName, name}, {&Field::ColumnType, type}});
        ReloadCaches();
    }
};

QString Parameter(const char* name, const char* type, const char* value = "", const char* marks = "")
{
    return QString(R"(<PARAMETER NAME="%1" ISORFILTER="FALSE" SORT="NONE" FIELDTYPE="%2"%3>%4</PARAMETER>)")
        .arg(name, type, marks, value);
}

TEST_F(WriteTest, WritesAreSentLiterallyLikeThis)
{
    LocalTime::FixNow(LocalTime(2020, 2, 27, 10, 38, 36));
    const char* now = "2020-02-27 10:38:36";
    const QString own = Parameter("CompanyId", "System.Int32", "0") + Parameter("OwnerId", "System.Int32", "0") +
                        Parameter("State", "System.Int32", "-2");
    KorvaneSimulation run;
    run.State = -2;
    EXPECT_EQ(Await(run.Insert()), 1);
    EXPECT_EQ(LastParameterXml(server), Parameter("Created", "System.DateTime", now) +
                                            Parameter("CreatedBy", "System.String", "dispo") +
                                            Parameter("Modified", "System.DateTime", now) +
                                            Parameter("ModifiedBy", "System.String", "dispo") + own);

    Generell::UserName = "meyer";
    EXPECT_EQ(Await(run.Update(true)), "OK");
    EXPECT_EQ(LastParameterXml(server), Parameter("Id", "System.Int32", "1") +
                                            Parameter("Modified", "System.DateTime", "0001-01-01 00:00:00") +
                                            Parameter("ModifiedBy", "System.String", "meyer") + own);
    EXPECT_EQ(std::tie(run.Modified, run.ModifiedBy), std::tuple(LocalTime(2020, 2, 27, 10, 38, 37), "meyer"));

    EXPECT_TRUE(Await(run.Delete()));
    EXPECT_EQ(LastParameterXml(server), R"(<PARAMETER NAME="Id" ISORFILTER="FALSE" SORT="NONE">1</PARAMETER>)");

    EXPECT_EQ(Await(Table::BulkSave<Order>(&Order::DueDate, LocalTime::Now(), {})), 0);
    EXPECT_EQ(LastParameterXml(server), "<FIELDNAME>DueDate</FIELDNAME><FIELDVALUE>27.02.2020 10:38:36</FIELDVALUE>"
                                        "<FIELDTYPE>System.DateTime</FIELDTYPE>");
    // The unset date goes in its default text form as well; the server reads it as no date.
    EXPECT_EQ(Await(Table::BulkSave<Order>(&Order::DueDate, LocalTime(), {})), 0);
    EXPECT_EQ(LastParameterXml(server), "<FIELDNAME>DueDate</FIELDNAME><FIELDVALUE>01.01.0001 00:00:00</FIELDVALUE>"
                                        "<FIELDTYPE>System.DateTime</FIELDTYPE>");
}

TEST_F(WriteTest, OnlyChangesAreSentAndARefusedSaveCanBeRepeated)
{
    const auto order = BoundOrder();
    EXPECT_EQ(Await(order->Update()), "EQUAL");

    order->TimeNeeded = 90;
    order->Note.clear();
    server.Refuse(AnyWrite());
    EXPECT_EQ(Await(order->Update()), "NOK");
    EXPECT_THROW(Await(order->Save()), WriteError);
    server.Behave();
    EXPECT_EQ(Await(order->Update()), "OK");
    EXPECT_EQ(Await(order->Update()), "EQUAL");
    EXPECT_EQ(std::tuple(Stored(order)->TimeNeeded, Stored(order)->Note), std::tuple(90, ""));

    order->OrderState = OrderStateId::Unchanged;
    Await(order->Save());
    EXPECT_EQ(Stored(order)->OrderState, OrderStateId::New);
}

TEST_F(WriteTest, RefusalsThrowAndARecordWithoutARowIsNeverSent)
{
    const auto order = BoundOrder();
    Order missing;
    server.ClearRequests();
    EXPECT_THROW(Await(missing.Save()), WriteError);
    EXPECT_THROW(Await(missing.Remove()), WriteError);
    EXPECT_TRUE(server.Requests().isEmpty());

    server.Refuse(AnyWrite());
    EXPECT_THROW(Await(missing.Insert()), WriteError);
    EXPECT_THROW(Await(order->Remove()), WriteError);
    EXPECT_THROW(Await(order->SaveValues({{&Order::TimeNeeded, 5}})), WriteError);
    EXPECT_THROW(Await(Table::SaveValues<Order>(order->Id, {{&Order::TimeNeeded, 5}})), WriteError);
    EXPECT_THROW(Await(Table::BulkSave<Order>(&Order::TimeNeeded, 5, {})), WriteError);
    EXPECT_EQ(missing.Id, 0);
    EXPECT_FALSE(order->HasChanges());
}

TEST_F(WriteTest, AColleaguesChangeIsAConflictUntilTheRowIsReadAgain)
{
    const auto order = BoundOrder();
    Await(Table::SaveValues<Order>(order->Id, {{&Order::Note, ""}}));
    order->TimeNeeded = 90;
    EXPECT_THROW(Await(order->SaveChecked()), ConflictError);
    EXPECT_EQ(Await(order->Update(true)), "CHANGED_BY_OTHER");

    EXPECT_TRUE(Await(order->ReGet()));
    EXPECT_EQ(std::tie(order->Note, order->TimeNeeded), std::tuple("", 60));
    order->TimeNeeded = 90;
    Await(order->SaveChecked());

    Await(Stored(order)->Remove());
    EXPECT_FALSE(Await(order->ReGet()));
    EXPECT_EQ(order->TimeNeeded, 90);
}

TEST_F(WriteTest, AWriteToARowThatAColleagueHasDeletedSaysSoAndAnyOtherRefusalDoesNot)
{
    const auto order = BoundOrder();
    const auto kept = BoundOrder();
    Await(Stored(order)->Remove());
    const std::function<Task<>()> writes[] = {
        [&] {
            order->Note = "neu";
            return order->SaveChecked();
        },
        [&] { return order->Save(); },
        [&] { return order->SaveValues({{&Order::TimeNeeded, 5}}); },
        [&] { return Table::SaveValues<Order>(order->Id, {{&Order::TimeNeeded, 5}}); },
    };
    for (const auto& write : writes)
        EXPECT_THROW(Await(write()), GoneError);

    server.Refuse(AnyWrite());
    try {
        Await(kept->SaveValues({{&Order::TimeNeeded, 5}}));
        ADD_FAILURE() << "refused, but not thrown";
    } catch (const WriteError& error) {
        EXPECT_EQ(dynamic_cast<const GoneError*>(&error), nullptr);
    }
}

TEST_F(WriteTest, AnEditDuringASaveIsStoredAfterItEvenIfTheRecordIsDropped)
{
    auto order = BoundOrder();
    const int id = order->Id;
    order->Note = "eins";
    const Task<> first = order->SaveChecked();
    order->Note = "zwei";
    const Task<> second = order->SaveChecked();
    order.reset();
    Await(first);
    Await(second);
    EXPECT_EQ(Stored<Order>(id)->Note, "zwei");
}

TEST_F(WriteTest, SavingSomeColumnsKeepsTheRecordInStepAndOtherEditsUnsaved)
{
    const auto order = BoundOrder();
    Await(order->SaveValues({{&Order::BoolProperty1, true}}));
    EXPECT_TRUE(order->BoolProperty1);
    EXPECT_FALSE(order->HasChanges());

    order->Note = "getippt";
    order->CustomerLat = 53.14;
    Await(order->SaveColumns({&Order::CustomerLat}));
    EXPECT_EQ(std::tuple(Stored(order)->Note, Stored(order)->CustomerLat), std::tuple("alt", 53.14));
    Await(order->SaveChecked());
    EXPECT_EQ(Stored(order)->Note, "getippt");
}

TEST_F(WriteTest, SavingSomeColumnsOfAStaleRecordNeitherUndoesNorHidesAColleaguesChange)
{
    const auto order = BoundOrder();
    Await(Table::BulkSave<Order>(&Order::OrderState, OrderStateId::Planned, Where(&Order::Id, order->Id)));
    Await(order->SaveValues({{&Order::BoolProperty1, true}}));
    EXPECT_EQ(std::tuple(Stored(order)->OrderState, Stored(order)->BoolProperty1), std::tuple(2, true));

    order->Note = "neu";
    EXPECT_THROW(Await(order->SaveChecked()), ConflictError);
}

TEST_F(WriteTest, UserDefinedValuesAreSavedAloneAndSurviveAReadThatSkipsThem)
{
    AddCustomColumns("KorvaneOrders");
    const auto order = BoundOrder();
    order->SetField("Tor", "Nord");
    order->SetField("Etage", 3);
    EXPECT_EQ(Await(order->Update()), "OK");

    const auto withoutThem = Await(Table::Get<Order>(order->Id));
    withoutThem->SetField("Tor", "");
    Await(withoutThem->Save());
    EXPECT_EQ(All<Order>().at(0)->GetField("Etage"), QVariant(3));

    Await(order->ReGet());
    EXPECT_EQ(order->FieldText("Tor"), "");
}

TEST_F(WriteTest, TheSchemaCheckDescribesTheTableItsCustomColumnsAndItsLog)
{
    AddCustomColumns("KorvaneSimulation");
    Await(Table::GetLogTables());
    EXPECT_TRUE(Await(Table::CheckTable<KorvaneSimulation>()));

    const char* indexed = R"( FIELDINDEXED="TRUE")";
    EXPECT_EQ(server.Requests().last().table, "LogKorvaneSimulation");
    EXPECT_TRUE(LastParameterXml(server).startsWith(Parameter("Id", "System.Int32", "", indexed)));
    EXPECT_TRUE(LastParameterXml(server).endsWith(
        Parameter("State", "System.Int32") + Parameter("Tor", "VARCHAR") + Parameter("Etage", "SYSTEM.INT32") +
        Parameter("LogObjectId", "SYSTEM.INT32", "", indexed) + Parameter("Handled", "SYSTEM.BOOLEAN")));

    Await(Table::CheckTable<Order>());
    EXPECT_TRUE(LastParameterXml(server).contains(Parameter("Note", "System.String", "", R"( FIELDLENGTH="1000")")));
    server.Refuse(Command("CHECK", "KorvaneSimulation"));
    EXPECT_FALSE(Await(Table::CheckTable<KorvaneSimulation>()));
}

TEST_F(WriteTest, ServerJobsTellWhetherTheyRan)
{
    EXPECT_TRUE(Await(Table::ERPSync()));
    EXPECT_TRUE(Await(Table::RunStoredProcedure("PostleitzahlenErgaenzen")));
    EXPECT_FALSE(Await(Table::RunStoredProcedure("Unbekannt")));
}

TEST(RecordSignals, StayWithTheirRecordWhenItIsCopiedOrAssignedTo)
{
    const auto order = std::make_shared<Order>();
    QStringList heard;
    QObject::connect(order->Signals(), &RecordSignals::PropertyChanged, [&](const QString& name) { heard << name; });
    QObject::connect(order->Signals(), &RecordSignals::ValueChanged, [&] { heard << "value"; });
    const auto copy = Copy(order);
    copy->NotifyPropertyChanged("Description");
    order->Assign(*copy);
    order->NotifyPropertyChanged("Note");
    EXPECT_THAT(heard, testing::ElementsAre("Note", "value"));
}

} // namespace
} // namespace korvane
