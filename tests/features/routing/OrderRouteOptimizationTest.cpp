/*
 * Checks how orders are cut into shares for employees, first on bare counts, then on stored orders
 * around a company. The second test follows a list of ids through Initialize to the shares and on
 * to the message that ShowTours puts up.
 */
#include "features/routing/OrderRouteOptimization.h"

#include "RoutingTest.h"
#include "store/Generell.h"
#include "store/tables/staff/KorvaneCompany.h"

namespace korvane {
namespace {

using OrderRouteOptimizationTest = RoutingTest;

// The cases follow count / employees + 1 in whole numbers: 10 orders for 3 employees give 4, so 4,
// 4 and the remaining 2. For 6 and 3 the size is 3, which leaves the third employee without a
// share.
TEST(OrderRouteOptimization, SharesHoldOneMoreThanTheEvenShare)
{
    const std::vector<std::tuple<int, int, std::vector<size_t>>> cases{
        {10, 3, {4, 4, 2}}, {6, 3, {3, 3}}, {2, 5, {1, 1}}, {0, 2, {}}, {2, 0, {}}};
    for (const auto& [orderCount, employeeCount, expected] : cases) {
        const std::vector orders(orderCount, std::make_shared<KorvaneOrders>());
        std::vector<size_t> sizes;
        for (const EmployeeOrders& share :
             OrderRouteOptimization::CutIntoShares({}, orders, std::vector<KorvaneEmployeePtr>(employeeCount)))
            sizes.push_back(share.Orders.size());
        EXPECT_EQ(sizes, expected);
    }
}

TEST_F(OrderRouteOptimizationTest, RoutesEachSectorFromTheCompany)
{
    // No order is added under 999, so three orders remain: 3 / 2 + 1 = 2 gives shares of 2 and 1.
    const std::vector ids{AddOrder("Süd", 2)->Id, AddOrder("Nord", -2)->Id, 999, AddOrder("Hier", 0)->Id};
    const std::vector employees{employee, Add<KorvaneEmployee>()};
    // The sectors are laid around the company, so Initialize throws until CompanyId names one with
    // a position.
    EXPECT_THROW(Await(OrderRouteOptimization::Initialize(ids, employees)), Error);

    Generell::CompanyId = Add<KorvaneCompany>({{&KorvaneCompany::Lat, Home.lat}, {&KorvaneCompany::Lng, Home.lng}})->Id;
    const auto shares = Await(OrderRouteOptimization::Initialize(ids, employees));
    ASSERT_EQ(shares.size(), 2);
    EXPECT_THAT(NumbersOf(shares[0].Orders), testing::UnorderedElementsAre("Hier", "Nord"));
    EXPECT_EQ(NumbersOf(shares[1].Orders), QStringList{"Süd"});

    TestWindow window;
    OrderRouteOptimization::ShowTours(&window, ids, employees);
    EXPECT_TRUE(AnswerMessage().contains("3 von 4 Aufträgen"));
}

} // namespace
} // namespace korvane
