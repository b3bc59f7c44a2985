/*
 * Checks values that records work out from other records: names, colours, icons and captions
 * looked up by id or code. The rows are stored first and the caches reloaded, after which the
 * records under test are plain objects filled in by hand. Where a lookup finds nothing, an empty
 * text is expected and no error.
 */
#include "store/OrderStateId.h"
#include "store/tables/crm/KorvaneActivity.h"
#include "store/tables/crm/KorvaneObjectJoin.h"
#include "store/tables/orders/KorvaneOrderItem.h"
#include "store/tables/orders/KorvaneOrders.h"
#include "store/tables/orders/KorvaneOrdersHistory.h"
#include "store/tables/staff/KorvaneEmployee.h"
#include "store/tables/staff/KorvaneGroup.h"
#include "store/tables/system/KorvaneListOfValues.h"
#include "support/StoreTest.h"

namespace korvane {
namespace {

using CachedValuesTest = StoreTest;
using Employee = KorvaneEmployee;

TEST_F(CachedValuesTest, DerivedValuesFindTheirRecordsInTheCaches)
{
    using G = KorvaneGroup;
    using L = KorvaneListOfValues;
    const int groupId = Add<G>({{&G::GroupName, "Monteure"}, {&G::ShortGroupName, "MO"}})->Id;
    const auto jana =
        Add<Employee>({{&Employee::FirstName, "Jana"}, {&Employee::LastName, "Ahlers"}, {&Employee::GroupId, groupId}});
    const auto tom = Add<Employee>({{&Employee::FirstName, "Tom"}, {&Employee::LastName, "Bents"}});
    Add<L>({{&L::Area, "ACTIVITY.TYPENAME"}, {&L::Code, "CALL"}, {&L::LanguageCode, "de"}, {&L::Value, "Anruf"}});
    // The getters below search the caches, so the rows added above have to be loaded first.
    ReloadCaches();

    EXPECT_EQ(std::tuple(jana->GroupName(), jana->ShortGroupName(), tom->GroupName()),
              std::tuple("Monteure", "MO", ""));

    KorvaneOrderItem item;
    item.EmployeeId = jana->Id;
    EXPECT_EQ(item.EmployeeName(), "Ahlers");
    // Moved to somebody else, the item names that employee.
    item.EmployeeId = tom->Id;
    EXPECT_EQ(item.EmployeeName(), "Bents");
    // No employee has this id. The name becomes empty and does not stay at the one found before.
    item.EmployeeId = 999;
    EXPECT_EQ(item.EmployeeName(), "");

    // An item without a state of its own takes its order's.
    item.Order = std::make_shared<KorvaneOrders>();
    item.Order->OrderState = OrderStateId::Processed;
    EXPECT_EQ(std::tuple(item.Background(), item.FinishedIcon(), item.FinishedIconHeight()),
              std::tuple("#FF0b68a2", "Accept", 20));
    // The order is still Processed, so the changed colour shows that the item's own state goes
    // before the order's.
    item.OrderItemState = OrderStateId::Planned;
    item.OrderState = OrderStateId::Planned;
    EXPECT_EQ(std::tuple(item.Background(), item.OrderStateName()), std::tuple("#FFa3f3e1", "eingeplant"));

    KorvaneOrdersHistory entry;
    entry.State = "PLANNED";
    EXPECT_EQ(entry.StateHeader(), "eingeplant");
    // The state is compared with regard to case, so the lower-case spelling finds no caption.
    entry.State = "planned";
    EXPECT_EQ(entry.StateHeader(), "");

    KorvaneObjectJoin link;
    link.CreatedByEmployeeId = tom->Id;
    // The stored type name is turned into the German word shown to the user, here "Auftrag", and
    // the creator's id into a full name.
    link.ObjectName1 = "KorvaneOrders";
    EXPECT_EQ(std::tuple(link.CreatedByEmployeeFullName(), link.Column1()),
              std::tuple("Tom Bents", "verknüpft durch Tom Bents mit Auftrag"));

    KorvaneActivity activity;
    activity.EmployeeId = jana->Id;
    // TypeName holds the code of a list entry. The text comes from the row with area
    // ACTIVITY.TYPENAME and code CALL.
    activity.TypeName = "CALL";
    EXPECT_EQ(std::tuple(activity.korvaneEmployee()->LastName, activity.TypeDisplayName()),
              std::tuple("Ahlers", "Anruf"));
}

} // namespace
} // namespace korvane
