/*
 * Checks that a form's file reaches the Forms directory of each company, group and employee it is
 * assigned to, and that a new form version closes the earlier ones. The fixture writes a template
 * below the test server's files directory and stores a form that names it. Assign links that form
 * to a row, and Push turns the links into copies and returns a report of the directories that
 * worked and those that failed. The last test drives the version list widget instead and reads the
 * outcome from the store.
 */
#include "features/forms/FormDelivery.h"
#include "features/forms/FormVersionList.h"
#include "store/tables/forms/KorvaneFormRevision.h"
#include "store/tables/forms/KorvaneForms.h"
#include "store/tables/forms/KorvaneForms2Object.h"
#include "store/tables/staff/KorvaneCompany.h"
#include "store/tables/staff/KorvaneEmployee.h"
#include "store/tables/staff/KorvaneGroup.h"
#include "support/Driving.h"
#include "support/StoreTest.h"

#include <QDir>
#include <QFile>

namespace korvane {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Link = KorvaneForms2Object;

struct FormDeliveryTest : StoreTest
{
    FormDeliveryTest()
    {
        // QFile::open creates no directories, so the folder has to exist before the template is
        // written.
        QDir().mkpath(server.Path("files/Vorlagen"));
        QFile file(server.Path("files/Vorlagen/Wartung.x5w"));
        file.open(QIODevice::WriteOnly);
        file.write("<form/>");
    }

    void Assign(const Table& object)
    {
        // A link names its target by table and Id together, since rows of different tables can
        // share an Id.
        Add<Link>({{&Link::FormId, form->Id}, {&Link::ObjectName, object.Info().Name()}, {&Link::ObjectId, object.Id}});
    }

    KorvaneFormsPtr form = Add<KorvaneForms>({{&KorvaneForms::FileName, "C:\\Vorlagen\\Wartung.x5w"}});
};

TEST_F(FormDeliveryTest, TheFileGoesToEachAssignedDirectoryAndRefusalsAreNamed)
{
    const auto firm = Add<KorvaneCompany>({{&KorvaneCompany::BaseDirectory, "Firma"}});
    const auto bare = Add<KorvaneCompany>({});
    const auto team = Add<KorvaneGroup>({{&KorvaneGroup::CompanyId, firm->Id}, {&KorvaneGroup::BaseDirectory, "Team"}});
    const auto loose = Add<KorvaneGroup>({{&KorvaneGroup::BaseDirectory, "Lose"}});
    const auto anna =
        Add<KorvaneEmployee>({{&KorvaneEmployee::CompanyId, firm->Id}, {&KorvaneEmployee::UserDirectory, "Anna"}});
    const auto gone = Add<KorvaneEmployee>({});
    for (const Table* object :
         std::initializer_list<const Table*>{firm.get(), bare.get(), team.get(), loose.get(), anna.get(), gone.get()})
        Assign(*object);
    // Removed only after Assign, so a link to an employee that no longer exists is left for Push
    // to meet.
    Await(gone->Remove());

    // Of the six links, three give a target: Firma, Firma\Team and Firma\Anna. One company has no
    // directory, one group has no company and one employee is gone. The second copy is therefore
    // the team's, and the refusal must not stop Anna's, which comes after it.
    server.Refuse(Nth(2, Command("FILE_COPY")));
    const FormDelivery::Report report = Await(FormDelivery::Push(form));
    EXPECT_THAT(report.copied, ElementsAre("Firma\\Forms", "Firma\\Anna\\Forms"));
    EXPECT_THAT(report.failed, ElementsAre("Firma\\Team\\Forms"));
    EXPECT_TRUE(QFile::exists(server.Path("files/Firma/Anna/Forms/Wartung.x5w")));
    // The directory is made before the copy is tried, so it is there even though the copy was
    // refused.
    EXPECT_TRUE(QDir(server.Path("files/Firma/Team/Forms")).exists());
    EXPECT_EQ(server.Requests(Command("DIRECTORY_CREATE")).size(), 3);
}

TEST_F(FormDeliveryTest, AFormWithoutAFileSendsNothing)
{
    Assign(*Add<KorvaneCompany>({{&KorvaneCompany::BaseDirectory, "Firma"}}));
    form->FileName = "";
    const FormDelivery::Report report = Await(FormDelivery::Push(form));
    EXPECT_THAT(report.copied, IsEmpty());
    EXPECT_THAT(server.Requests(Command("DIRECTORY_CREATE")), IsEmpty());
}

TEST_F(FormDeliveryTest, ANewVersionClosesTheEarlierOnesAndCountsOnFromTheHighest)
{
    using Revision = KorvaneFormRevision;
    // The gap tells the highest number plus one, 6, from the row count plus one, 4.
    for (const int number : {1, 2, 5})
        Add<Revision>({{&Revision::FormId, form->Id}, {&Revision::Revision, number}, {&Revision::State, "neu"}});
    auto* list = new FormVersionList;
    TestWindow window(list);
    list->SetRecord(form);
    Settle();
    Click("buttonAdd");
    Settle();
    const auto revisions = All<Revision>(Where(&Revision::FormId, form->Id), "Revision");
    ASSERT_EQ(revisions.size(), 4);
    EXPECT_EQ(revisions.back()->Revision, 6);
    EXPECT_EQ(revisions.back()->State, "neu");
    EXPECT_EQ(revisions.front()->State, "geschlossen");
    EXPECT_EQ(FormVersionList::GetNewRevision({}), 1);
}

} // namespace

} // namespace korvane
