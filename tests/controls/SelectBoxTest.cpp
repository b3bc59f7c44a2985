/*
 * Drives a SelectBox the way a user does, over rows put into the test store: a click opens its
 * picker, a row is chosen or the choice is cancelled, and the id, the text and the IdChanged
 * signal are compared. Lookups and lists arrive later than the call that asks for them, so the
 * tests wait with Eventually or Settle before they look.
 */
#include "controls/inputs/SelectBox.h"

#include "store/Generell.h"
#include "store/tables/crm/KorvaneCustomer.h"
#include "store/tables/staff/KorvaneEmployee.h"
#include "store/tables/staff/KorvaneServiceRegion.h"
#include "support/Driving.h"
#include "support/StoreTest.h"
#include "ui/Labels.h"

namespace korvane {

namespace {

struct SelectBoxTest : StoreTest
{
    // emplace destroys the window of an earlier call, so a test can show two boxes in turn under
    // the one name.
    SelectBox* Show(SelectBox* box)
    {
        window.emplace(ui::Column{ui::Named("box", box), ui::Stretch()}.ToWidget());
        return box;
    }

    std::optional<TestWindow> window;
};

TEST_F(SelectBoxTest, TheEmployeeBoxPicksInADialogAndCancellingChangesNothing)
{
    using R = KorvaneEmployee;
    const auto anna = Add<R>({{&R::FirstName, "Anna"}, {&R::LastName, "Berg"}, {&R::City, "Kiel"}});
    SelectBox* box = Show(new SelectBox("KorvaneEmployee"));
    QSignalSpy changed(box, &SelectBox::IdChanged);
    Click("box");
    ClickRow("dataList", "Berg");
    Click("btnOk");
    EXPECT_TRUE(Eventually([&] { return box->text() == "Anna Berg / Kiel"; }));
    Click("box");
    // The second visit ends without a choice, so the signal count stays at the one from the first
    // pick.
    Click("btnAbort");
    Settle();
    EXPECT_EQ(box->Id(), anna->Id);
    EXPECT_EQ(changed.count(), 1);
}

TEST_F(SelectBoxTest, ALateLookupDoesNotNameTheWrongRow)
{
    using R = KorvaneCustomer;
    const auto first = Add<R>({{&R::Name, "Bäckerei Voss"}});
    const auto second = Add<R>({{&R::Name, "Hotel Förde"}});
    SelectBox* box = Show(new SelectBox("KorvaneCustomer"));
    // Keeps the answer for the first id back, so that its lookup is still open when the second id
    // is set.
    server.Hold(Nth(1, Command("QUERY", "KorvaneCustomer")));
    box->SetId(first->Id);
    ASSERT_TRUE(Eventually([&] { return server.HeldCount() == 1; }));
    box->SetId(second->Id);
    // This text comes from the second lookup. Releasing the first one now delivers the answers in
    // reverse order.
    ASSERT_TRUE(Eventually([&] { return !box->text().isEmpty(); }));
    server.Release();
    Settle();
    EXPECT_EQ(box->text(), "Hotel Förde");
}

TEST_F(SelectBoxTest, AFlyoutOffersTheCompanysRowsAndLeadsEmployeesWithNoneOnlyWhenThereAreAny)
{
    using Region = KorvaneServiceRegion;
    Generell::CompanyId = 1;
    Add<Region>({{&Region::Name, "Nord"}, {&Region::CompanyId, 1}});
    Add<Region>({{&Region::Name, "Fremd"}, {&Region::CompanyId, 2}});
    Show(new SelectBox("KorvaneServiceRegion"));
    Click("box");
    Settle();
    // Fremd belongs to company 2 while company 1 is selected. Regions get no leading entry for
    // none.
    EXPECT_THAT(RowsOf("listview"), testing::ElementsAre("Nord"));
    Press(Qt::Key_Escape);

    SelectBox* box = Show(new SelectBox("KorvaneEmployee", SelectBox::Picker::Flyout));
    QSignalSpy changed(box, &SelectBox::IdChanged);
    Click("box");
    Settle();
    EXPECT_TRUE(RowsOf("listview").isEmpty());
    // There is no row to choose, so Return must not count as choosing none.
    Press(Qt::Key_Return);
    Press(Qt::Key_Escape);
    EXPECT_EQ(changed.count(), 0);

    const auto anna = Add<KorvaneEmployee>({{&KorvaneEmployee::LastName, "Berg"}, {&KorvaneEmployee::CompanyId, 1}});
    // Setting the id from code sends no signal: the spy ends with one entry, the 0 from the click
    // below.
    box->SetId(anna->Id);
    Click("box");
    Settle();
    EXPECT_THAT(RowsOf("listview"), testing::ElementsAre("kein Mitarbeiter", "Berg"));
    ClickRow("listview", "kein Mitarbeiter");
    EXPECT_EQ(box->Id(), 0);
    EXPECT_THAT(changed, testing::ElementsAre(QVariantList{0}));
}

} // namespace

} // namespace korvane
