/*
 * Checks what a new group or employee is stored with, and that a group without a type is neither
 * shown nor saved as having one. `Open` does by hand what a full client window would do: it
 * creates the page, puts it in a window and navigates to it. The constructor registers the pages
 * first, because `Open` asks the registry for them by name.
 */
#include "features/staff/StaffPages.h"
#include "controls/editor/RecordSaver.h"
#include "store/Generell.h"
#include "store/tables/staff/KorvaneEmployee.h"
#include "store/tables/staff/KorvaneGroup.h"
#include "support/Driving.h"
#include "support/StoreTest.h"
#include "ui/Page.h"
#include "ui/PageRegistry.h"

namespace korvane {

namespace {

struct NewRecord
{
    const char* page;
    const char* table;
    const char* nameColumn;
    const char* directoryColumn;
    // Followed by the record's id it gives the directory: GROUP_ and id 5 make GROUP_5.
    const char* prefix;
};

class StaffPagesTest : public StoreTest, public testing::WithParamInterface<NewRecord>
{
public:
    StaffPagesTest() { RegisterStaffPages(); }

    void Open(const QString& pageName)
    {
        Page* page = PageRegistry::Create(pageName);
        window.emplace(page);
        page->OnNavigatedTo(0);
        Settle();
    }

    std::optional<TestWindow> window;
};

TEST_P(StaffPagesTest, ANewRecordIsStoredInTheCompanyWithItsDirectory)
{
    Open(GetParam().page);
    Click("listViewMain/btnAdd");
    Settle();
    const QString stored = server.Value(QString("SELECT Id || '/' || %1 || '/' || %2 || '/' || CompanyId FROM %3")
                                            .arg(GetParam().nameColumn, GetParam().directoryColumn, GetParam().table));
    // The id is read from the answer, so the directory is checked against whatever number was
    // given: id 5 in company 1 has to read `5/neuer Datensatz/GROUP_5/1`.
    const QString id = stored.section('/', 0, 0);
    EXPECT_EQ(stored, QString("%1/neuer Datensatz/%2%1/%3").arg(id, GetParam().prefix).arg(Generell::CompanyId));
    EXPECT_TRUE(RowsOf("listView").join('\n').contains("neuer Datensatz"));
}

INSTANTIATE_TEST_SUITE_P(, StaffPagesTest,
                         testing::Values(NewRecord{"GroupPage", "KorvaneGroup", "GroupName", "BaseDirectory", "GROUP_"},
                                         NewRecord{"EmployeePage", "KorvaneEmployee", "LastName", "UserDirectory",
                                                   "DIR_"}),
                         [](const auto& info) { return std::string(info.param.page); });

TEST_F(StaffPagesTest, AGroupOfNoTypeShowsNoTypeUntilOneIsChosen)
{
    Add<KorvaneGroup>({{&KorvaneGroup::GroupName, "Partnerbetriebe"}});
    // A `TEST_F` has no parameter even on this fixture, so `GetParam()` must not be called here
    // and the page is named directly.
    Open("GroupPage");
    ClickRow("listView", "Partnerbetriebe");
    // Not the first type, which would pass for the stored one.
    EXPECT_EQ(TextOf("comboGroupType"), "");
    Await(RecordSaver::WhenIdle());
    // SQLite's `quote` turns a null into the text NULL, which tells it apart from an empty string.
    EXPECT_EQ(server.Value("SELECT quote(GroupType) FROM KorvaneGroup"), "NULL");
    Choose("comboGroupType", "Dienstleister");
    Await(RecordSaver::WhenIdle());
    EXPECT_EQ(server.Value("SELECT GroupType FROM KorvaneGroup"), "PROVIDER");
}

} // namespace

} // namespace korvane
