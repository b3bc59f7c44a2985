/*
 * Walks through the forms page as a user does: picks a form, assigns it to a group, pushes it, and
 * compares the message with the files that arrived on the test server.
 */
#include "store/tables/forms/KorvaneForms.h"
#include "store/tables/forms/KorvaneForms2Object.h"
#include "store/tables/staff/KorvaneGroup.h"
#include "support/WindowTest.h"

#include <QFile>

namespace korvane {

namespace {

using Link = KorvaneForms2Object;

TEST_F(WindowTest, AFormIsAssignedToAGroupAndDeliveredIntoItsDirectory)
{
    const auto bremen = All<KorvaneGroup>(Where(&KorvaneGroup::GroupName, "Team Bremen")).front();
    const auto form = All<KorvaneForms>(Where(&KorvaneForms::Name, "Wartungsprotokoll")).front();
    client.Open("FormsPage");
    ClickRow("listViewMain", "Wartungsprotokoll");
    Choose("flieView", "Gruppen");
    ClickRow("listgroup/listboxLeft", "Team Bremen");
    Click("listgroup/btnAdd");
    Settle();
    EXPECT_EQ(All<Link>(Where(&Link::FormId, form->Id).And(&Link::ObjectName, "KorvaneGroup")).size(), 1);
    SaveScreenshot(client.shell.get(), "form-groups");

    Click("btnPush");
    const QString report = AnswerMessage();
    // The group's directory is stored with a slash, which the report keeps between its own
    // backslashes; on disk the same value becomes two nested folders.
    EXPECT_TRUE(report.contains("Wattkamp\\Gruppen/HB\\Forms")) << report.toStdString();
    EXPECT_TRUE(QFile::exists(server.Path("files/Wattkamp/Gruppen/HB/Forms/Wartungsprotokoll.x5w")));
    // The company's own directory receives the form too, although this test only adds the group.
    EXPECT_TRUE(QFile::exists(server.Path("files/Wattkamp/Forms/Wartungsprotokoll.x5w")));
    EXPECT_EQ(bremen->BaseDirectory, "Gruppen/HB");
}

} // namespace

} // namespace korvane
