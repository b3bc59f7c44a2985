/*
 * Follows a campaign from its members through its waves to the responses, and on to the CSV lists
 * written from them. Most tests put a single panel or function on a small store and compare the
 * rows shown with the records stored; the long one at the end drives a whole client over data that
 * is already there. Creating a wave turns the linked customers and persons into counts and, if
 * asked for, into one response each, which the response list then filters, changes and exports.
 * Panels need SetRecord and Settle before their rows can be used, and the filter for closed
 * responses is a local setting that panels share.
 */
#include "controls/editor/dialogs/NewCampaignWave.h"
#include "features/crm/CampaignViews.h"
#include "features/crm/CrmCsv.h"
#include "features/crm/MemberList.h"
#include "features/crm/ResponseList.h"
#include "features/crm/WaveList.h"
#include "store/tables/crm/KorvaneCustomer.h"
#include "store/tables/crm/KorvaneCustomer2Campaign.h"
#include "store/tables/crm/KorvanePerson.h"
#include "store/tables/crm/KorvanePerson2Campaign.h"
#include "store/tables/staff/KorvaneEmployee.h"
#include "support/Driving.h"
#include "support/FakeDesktop.h"
#include "support/StoreTest.h"
#include "support/WindowTest.h"

#include "core/LocalSettings.h"

#include <QCheckBox>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>

namespace korvane {

namespace {

using Campaign = KorvaneCampaign;
using Wave = KorvaneCampaignWave;
using Response = KorvaneCampaignReponse;
using CustomerLink = KorvaneCustomer2Campaign;
using PersonLink = KorvanePerson2Campaign;

// Starts each test with one campaign that has five members, three customers and two persons. The
// expected counts in the tests rest on these numbers.
struct CampaignTest : StoreTest
{
    CampaignTest()
    {
        for (const char* name : {"Bäckerei Hinrichs", "Autohaus Meyer", "Hotel Janssen"}) {
            const auto customer = Add<KorvaneCustomer>({{&KorvaneCustomer::Name, name}});
            Add<CustomerLink>({{&CustomerLink::CampaignId, campaign->Id}, {&CustomerLink::CustomerId, customer->Id}});
            customers.push_back(customer);
        }
        for (const char* name : {"Eilers", "Gerdes"}) {
            const auto person =
                Add<KorvanePerson>({{&KorvanePerson::FirstName, "Anke"}, {&KorvanePerson::LastName, name}});
            Add<PersonLink>({{&PersonLink::CampaignId, campaign->Id}, {&PersonLink::PersonId, person->Id}});
        }
    }

    // Created by a member initializer, which runs after the StoreTest base is built and before the
    // constructor's body, because the body already needs the campaign's id for the links.
    KorvaneCampaignPtr campaign = Add<Campaign>({{&Campaign::Name, "Frühjahrswartung"}});
    // Kept in the order of creation, so index 0 is the bakery and index 2 the hotel; the tests
    // pick customers by these positions.
    Records<KorvaneCustomer> customers;
};

TEST_F(CampaignTest, ANewWaveGivesEveryMemberOneResponseAndCountsBothKinds)
{
    // A member linked twice is still one member, and a link to a record that is gone is none.
    Add<CustomerLink>({{&CustomerLink::CampaignId, campaign->Id}, {&CustomerLink::CustomerId, customers[0]->Id}});
    // No record has the id 9999, so these two links must raise neither the counts nor the number
    // of responses.
    Add<CustomerLink>({{&CustomerLink::CampaignId, campaign->Id}, {&CustomerLink::CustomerId, 9999}});
    Add<PersonLink>({{&PersonLink::CampaignId, campaign->Id}, {&PersonLink::PersonId, 9999}});
    // Both dates carry a time of day on purpose: the wave keeps only the day, while the responses
    // keep the due date with its 17:00.
    const CampaignWaveInput input{.CampaignName = "Anschreiben",
                                  .StartDate = LocalTime(2027, 3, 1, 9, 30),
                                  .DueDate = LocalTime(2027, 3, 15, 17),
                                  .EmployeeId = 7,
                                  .CreateResponses = true};
    int steps = 0;
    // The progress callback has to run once for each response, with the same total each time: 3
    // customers + 2 persons = 5. The repeated link and the two dead ones are not part of it.
    const auto wave = Await(WaveList::CreateWave(campaign, input, [&](int, int total) {
        ++steps;
        EXPECT_EQ(total, 5);
    }));
    EXPECT_EQ(steps, 5);
    const auto stored = Stored(wave);
    EXPECT_EQ(stored->CustomerCount, 3);
    EXPECT_EQ(stored->PersonCount, 2);
    EXPECT_EQ(stored->StartDate, LocalTime(2027, 3, 1));
    EXPECT_EQ(stored->EndDate, LocalTime(2027, 3, 15));
    EXPECT_EQ(stored->State, "Neu");

    const auto responses = All<Response>(Where(&Response::WaveId, wave->Id), "Id");
    ASSERT_EQ(responses.size(), 5);
    for (int index = 0; index < 5; ++index) {
        // Responses are made for the customers first, so in the order of their ids 0 to 2 belong
        // to customers and 3 and 4 to persons.
        const bool isCustomer = index < 3;
        // The two kinds start with different spellings of the same state, "neu" for customers and
        // "NEW" for persons. Code that compares states has to reckon with both.
        EXPECT_EQ(responses[index]->State, isCustomer ? "neu" : "NEW");
        // Only customers get a follow-up date, taken from the due date. For a person it stays at
        // the empty time.
        EXPECT_EQ(responses[index]->FollowUp, isCustomer ? input.DueDate : LocalTime());
        EXPECT_EQ(responses[index]->EmployeeId, 7);
        EXPECT_EQ(responses[index]->DueDate, input.DueDate);
    }
    EXPECT_EQ(responses[0]->Description, "Anschreiben / Kunde: Bäckerei Hinrichs");
    EXPECT_EQ(responses[4]->Description, "Anschreiben / Person: Anke Gerdes");

    // CreateResponses is left at its default here, and then the wave is made without any
    // responses.
    const auto without = Await(WaveList::CreateWave(campaign, {.CampaignName = "Ohne"}, [](int, int) {}));
    EXPECT_TRUE(All<Response>(Where(&Response::WaveId, without->Id)).empty());
}

TEST_F(CampaignTest, AWaveWhoseResponseIsRefusedLeavesNeitherTheWaveNorItsOtherResponses)
{
    // The refusal comes at the third of five responses, in the middle of the work. Creating a wave
    // is all or nothing, so both tables have to be as empty afterwards as they were before.
    server.Refuse(Nth(3, Command("INSERT", "KorvaneCampaignReponse")));
    EXPECT_THROW(Await(WaveList::CreateWave(campaign, {.CampaignName = "Anschreiben", .CreateResponses = true},
                                            [](int, int) {})),
                 WriteError);
    EXPECT_TRUE(All<Wave>().empty());
    EXPECT_TRUE(All<Response>().empty());
}

TEST_F(CampaignTest, AWaveWhoseDeleteIsRefusedStaysListedAndOneThatGoesLeavesItsResponses)
{
    const auto first = Add<Wave>({{&Wave::CampaignId, campaign->Id}, {&Wave::Name, "Anschreiben"}});
    Add<Wave>({{&Wave::CampaignId, campaign->Id}, {&Wave::Name, "Nachfassen"}});
    Add<Response>({{&Response::WaveId, first->Id}, {&Response::State, "neu"}});
    auto* waves = new WaveList;
    TestWindow window(waves);
    waves->SetRecord(campaign);
    Settle();
    ReportedErrors errors;
    // Only the first delete is refused, so that the same button works when it is pressed again.
    server.Refuse(Nth(1, Command("DELETE")));
    ClickRow("listview", "Anschreiben");
    Click("buttonRemove");
    Settle();
    EXPECT_EQ(errors.messages.size(), 1);
    EXPECT_EQ(RowsOf("listview").size(), 2);
    // The row is not clicked again: after the refusal the wave is still listed and still selected.
    Click("buttonRemove");
    Settle();
    EXPECT_EQ(RowsOf("listview").size(), 1);
    // The response belongs to the wave that was just deleted and stays in the store without it.
    EXPECT_EQ(server.Value("SELECT count(*) FROM KorvaneCampaignReponse"), "1");
}

TEST_F(CampaignTest, AddingMembersWhileASearchHidesSomeLinksOnlyTheNewOnesThatExist)
{
    const auto newcomer = Add<KorvaneCustomer>({{&KorvaneCustomer::Name, "Fleischerei Ahrens"}});
    // Five ids are offered: one new customer, one that does not exist and the three that are
    // linked already. Only the first may lead to a new link, which gives 3 + 1 = 4.
    std::vector<int> offered{newcomer->Id, 9999}; // the second is gone by the time it is added
    for (const auto& customer : customers)
        offered.push_back(customer->Id);
    // The options name the link table, its column for the member and the table of the members
    // themselves. The pick function takes the place of a dialog and returns the ids at once; it
    // holds its own copy of them.
    auto* members = new MemberList(
        {.name = "customerList",
         .heading = "teilnehmende Kunden",
         .links = &CustomerLink::StaticInfo(),
         .memberColumn = "CustomerId",
         .members = &KorvaneCustomer::StaticInfo(),
         .columns = {{.title = "Name", .text = [](const TablePtr& row) { return row->FieldText("Name"); }}},
         .pick = [offered]() -> Task<std::vector<int>> { co_return offered; },
         .searchable = true});
    TestWindow window(members);
    members->SetRecord(campaign);
    Settle();
    // The line end sends the search. Only the hotel matches, so two linked customers are out of
    // sight when the button is pressed, and they must still be recognised as linked.
    Type("autoSuggestBox", "hotel\n");
    Settle();
    ASSERT_EQ(RowsOf("listview").size(), 1);
    Click("buttonAdd");
    Settle();
    EXPECT_EQ(All<CustomerLink>(Where(&CustomerLink::CampaignId, campaign->Id)).size(), 4);
    EXPECT_EQ(TextOf("textblockHeader"), "teilnehmende Kunden (4)");
}

TEST_F(CampaignTest, AResponsePanelTakesTheFilterThatAnotherOneStoredWhenItShowsResponses)
{
    Add<Response>(
        {{&Response::CampaignId, campaign->Id}, {&Response::Description, "offen"}, {&Response::State, "neu"}});
    Add<Response>({{&Response::CampaignId, campaign->Id},
                   {&Response::Description, "erledigt"},
                   {&Response::State, "geschlossen"}});
    // The setting outlives the panels, so it is put back for other tests. The guard also does this
    // when an ASSERT leaves the test early.
    const auto restore = qScopeGuard([] { LocalSettings::Set("response_list_filter_closed", true); });
    // Built before the other panel changes the filter. It can only show the new choice if it reads
    // the setting when it gets its record, not when it is constructed.
    auto* later = new ResponseList("CampaignId");
    {
        // The inner block ends this panel's window before the second one opens, as both panels
        // hold widgets of the same names.
        auto* first = new ResponseList("CampaignId");
        TestWindow window(first);
        first->SetRecord(campaign);
        Settle();
        Click("btnFilter");
        // The box starts checked, so this click takes the closed responses out of the list.
        Click("chkClosed");
        EXPECT_EQ(RowsOf("listview").size(), 2); // not before the flyout closes
        Press(Qt::Key_Escape);
        Settle();
        EXPECT_EQ(RowsOf("listview").size(), 1);
        EXPECT_EQ(LocalSettings::Get("response_list_filter_closed"), false);
    }
    TestWindow window(later);
    later->SetRecord(campaign);
    Settle();
    EXPECT_EQ(TextOf("textblockHeader"), "Reaktionen (1)");
    Click("btnFilter");
    EXPECT_FALSE(Find<QCheckBox>("chkClosed")->isChecked());
    Press(Qt::Key_Escape);

    // The refresh filters what the panel holds again, without asking the server.
    const auto shown = Find<ValueTable<KorvaneCampaignReponsePtr>>("listview")->Rows();
    ASSERT_EQ(shown.size(), 1);
    // This changes the record that the panel itself holds and stores nothing. A refresh that read
    // from the server would bring back "neu" and count one response; filtering the held records
    // again leaves none.
    shown.front()->State = "geschlossen";
    const auto asked = server.Requests(Command("QUERY")).size();
    Click("btnRefresh");
    EXPECT_EQ(TextOf("textblockHeader"), "Reaktionen (0)");
    EXPECT_EQ(server.Requests(Command("QUERY")).size(), asked);
}

// The state menu sets any of the four states. An edited response shows its new state in its row, and leaves the list
// only when the list is filtered again.
TEST_F(CampaignTest, TheStateMenuOffersNeuAndAnEditedResponseKeepsItsRowUntilTheRefreshFiltersAgain)
{
    Add<Response>({{&Response::CampaignId, campaign->Id},
                   {&Response::Description, "offen"},
                   {&Response::State, "in Bearbeitung"}});
    // Closed responses are hidden from the start, so the edit below moves the response out of what
    // the filter lets through.
    LocalSettings::Set("response_list_filter_closed", false);
    const auto restore = qScopeGuard([] { LocalSettings::Set("response_list_filter_closed", true); });
    RegisterCampaignPages(); // the response's editor
    auto* panel = new ResponseList("CampaignId");
    TestWindow window(panel);
    panel->SetRecord(campaign);
    Settle();
    // The state menu sets each of the four states, "neu" too.
    ClickRow("listview", "offen");
    auto* rows = Find<QAbstractItemView>("listview");
    // The first position is relative to the viewport and lies on the first row; the second is in
    // screen coordinates. The event is sent to the viewport, as the view's rows are drawn there.
    QContextMenuEvent tap(QContextMenuEvent::Mouse, rows->visualRect(rows->model()->index(0, 0)).center(),
                          rows->viewport()->mapToGlobal(QPoint(20, 20)));
    QApplication::sendEvent(rows->viewport(), &tap);
    ChooseMenu("neu");
    Settle();
    EXPECT_EQ(server.Value("SELECT State FROM KorvaneCampaignReponse"), "neu");
    DoubleClickRow("listview", "offen");
    Settle();
    Choose("State", "geschlossen");
    // No save button is pressed: leaving the editor with Escape has to store the chosen state.
    Press(Qt::Key_Escape);
    Settle();
    // The row is still listed although its state is now one that the filter hides. Only the
    // refresh below applies the filter again.
    EXPECT_EQ(RowsOf("listview"), QStringList({"offen | geschlossen |  | "}));
    EXPECT_EQ(server.Value("SELECT State FROM KorvaneCampaignReponse"), "geschlossen");
    Click("btnRefresh");
    EXPECT_TRUE(RowsOf("listview").isEmpty());
    EXPECT_EQ(TextOf("textblockHeader"), "Reaktionen (0)");
}

TEST_F(CampaignTest, TheCsvListQuotesOnlyAFieldThatWouldShiftItsLine)
{
    // Quotes inside a field do not split a line, so this text is written just as it is. The next
    // one holds a semicolon and a line feed, so it is put in quotes and its own quotes are
    // doubled.
    const auto plain = Add<Response>({{&Response::Description, "Rückruf \"dringend\""}, {&Response::State, "neu"}});
    const auto awkward = Add<Response>({{&Response::Description, "Preis; \"Termin\"\nnach Ostern"}});
    const QStringList lines = CrmCsv(Response::StaticInfo(), {Stored(plain), Stored(awkward)}).Text().split("\r\n");
    // Four parts: the header, two records and the empty rest after the last line end. The line
    // feed inside the second description does not split, because lines end with a carriage return
    // and a line feed.
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(lines[0].section(';', 0, 7), "Id;Created;Modified;CreatedBy;ModifiedBy;CampaignId;WaveId;Description");
    EXPECT_FALSE(lines[0].contains("customFields", Qt::CaseInsensitive));
    EXPECT_EQ(lines[1].count(';'), lines[0].count(';'));
    EXPECT_TRUE(lines[1].contains(";Rückruf \"dringend\";"));
    EXPECT_TRUE(lines[2].contains(";\"Preis; \"\"Termin\"\"\nnach Ostern\";"));
}

/// What a CSV list wrote into the picked file, after `panel` has shown the campaign and its export button was pressed.
QString Exported(RecordPanel* panel, const KorvaneCampaignPtr& campaign, const QString& row = {})
{
    FakeDesktop desktop;
    QTemporaryDir folder;
    TestWindow window(panel);
    panel->SetRecord(campaign);
    StoreTest::Settle();
    if (!row.isEmpty())
        ClickRow("listview", row);
    // The path is queued before the button is pressed, since the export asks the desktop for its
    // file during the click.
    desktop.picks << folder.filePath("export.csv");
    Click("buttonExport");
    StoreTest::Settle();
    QFile file(folder.filePath("export.csv"));
    // If no file was written the result is empty, so the comparison in the calling test fails with
    // a readable difference.
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

TEST_F(CampaignTest, BothCsvListsWriteDatesWithSecondsAndFlagsAsTrueOrFalse)
{
    const auto employee = Add<KorvaneEmployee>({{&KorvaneEmployee::LastName, "Berg"}});
    const auto wave = Add<Wave>({{&Wave::CampaignId, campaign->Id}, {&Wave::Name, "Anschreiben"}});
    const auto response = Add<Response>({{&Response::CampaignId, campaign->Id},
                                         {&Response::WaveId, wave->Id},
                                         {&Response::Description, "Anruf"},
                                         {&Response::CustomerId, customers[2]->Id},
                                         {&Response::EmployeeId, employee->Id},
                                         {&Response::StartDate, LocalTime(2025, 3, 1)},
                                         {&Response::DueDate, LocalTime(2025, 3, 15, 12, 0)},
                                         {&Response::State, "NEW"}});
    // Creation and change times are set by SQL, so that the exact text, down to the seconds, can
    // be expected below.
    server.Sql("UPDATE KorvaneCampaignReponse SET Created = '2025-03-01 00:00:00', Modified = '2025-03-02 08:30:15', "
               "CreatedBy = 'admin', ModifiedBy = 'dispo'");
    // Shows how unset values are written: the missing person as 0 with an empty name, the missing
    // follow-up as the first day of year 1. The state appears twice, as stored ("NEW") and as
    // displayed ("neu").
    EXPECT_EQ(Exported(new ResponseList("CampaignId"), campaign),
              "Id;Created;Modified;CreatedBy;ModifiedBy;CampaignId;WaveId;Description;Note;CustomerId;CustomerName;"
              "PersonId;PersonName;EmployeeId;EmployeeName;StartDate;DueDate;FollowUp;State;StateName\r\n" +
                  QString("%1;01.03.2025 00:00:00;02.03.2025 08:30:15;admin;dispo;%2;%3;Anruf;;%4;Hotel Janssen;0;;%5;"
                          "Berg;01.03.2025 00:00:00;15.03.2025 12:00:00;01.01.0001 00:00:00;NEW;neu\r\n")
                      .arg(response->Id)
                      .arg(campaign->Id)
                      .arg(wave->Id)
                      .arg(customers[2]->Id)
                      .arg(employee->Id));

    server.Sql(QString("UPDATE KorvaneCustomer SET LastVisit = '2025-03-01 00:00:00', IsLocked4Marketing = 1, "
                       "Lat = 53.25 WHERE Id = %1")
                   .arg(customers[0]->Id));
    // The list behind a wave holds the campaign's customers: one header, three customers and the
    // empty rest after the last line end make five. The two persons are not in it.
    const QStringList lines = Exported(new WaveList, campaign, "Anschreiben").split("\r\n");
    ASSERT_EQ(lines.size(), 5);
    const QStringList header = lines[0].split(';');
    const QStringList first = lines[1].split(';');
    ASSERT_EQ(first.size(), header.size());
    // Looks a value up by its column's title, so that the checks do not depend on the order of the
    // columns. An unknown title gives an empty text.
    const auto field = [&](const char* name) { return first.value(header.indexOf(name)); };
    EXPECT_EQ(field("Name"), "Bäckerei Hinrichs");
    EXPECT_EQ(field("LastVisit"), "01.03.2025 00:00:00");
    EXPECT_EQ(field("IsLocked4Marketing"), "True");
    // The decimal sign is a comma, which does not clash with the semicolon between the fields.
    EXPECT_EQ(field("Lat"), "53,25");
    EXPECT_EQ(lines[2].split(';').value(header.indexOf("IsLocked4Marketing")), "False");
}

TEST_F(WindowTest, ACampaignsMembersWavesAndResponsesAreShownChangedAndExported)
{
    FakeDesktop desktop;
    QTemporaryDir folder;
    client.Open("CampaignPage");
    QApplication::setActiveWindow(client.shell.get()); // an input is left only in the active window
    ClickRow("listView", "Frühjahrswartung Heizung");
    Settle();
    SaveScreenshot(client.shell.get(), "campaign");

    Choose("flieView", "Wellen");
    Settle();
    SaveScreenshot(client.shell.get(), "campaign-waves");
    EXPECT_EQ(RowsOf("waveList/listview").size(), 2);
    desktop.picks << folder.filePath("kunden.csv");
    // Rows are read as text with " | " between the columns. The part before the first bar is the
    // first column, by which ClickRow finds the row again.
    ClickRow("waveList/listview", RowsOf("waveList/listview").first().section(" | ", 0, 0));
    Click("waveList/buttonExport");
    Settle();
    QFile members(folder.filePath("kunden.csv"));
    ASSERT_TRUE(members.open(QIODevice::ReadOnly));
    const QStringList memberLines = QString::fromUtf8(members.readAll()).split("\r\n");
    EXPECT_EQ(memberLines.size(), 1 + 14 + 1); // the header, the members and the end of the last line
    EXPECT_TRUE(memberLines.first().startsWith("Id;"));

    Choose("flieView", "Kunden");
    Settle();
    EXPECT_EQ(TextOf("customerList/textblockHeader"), "teilnehmende Kunden (14)");
    const QString first = RowsOf("customerList/listview").first().section(" | ", 0, 0);
    // Five letters in lower case are enough to find the customer, so the search takes parts of a
    // name and ignores case. The line end sends it.
    Type("autoSuggestBox", first.left(5).toLower() + "\n");
    Settle();
    SaveScreenshot(client.shell.get(), "campaign-customers");
    EXPECT_LT(RowsOf("customerList/listview").size(), 14);
    ClickRow("customerList/listview", first);
    Click("customerList/buttonRemove");
    // The two waves counted above are the reason for the refusal: once a campaign has waves, its
    // members can no longer be removed.
    EXPECT_EQ(AnswerMessage(), "Löschen ist nicht erlaubt, da schon Wellen existieren!");

    Choose("flieView", "Personen");
    Settle();
    SaveScreenshot(client.shell.get(), "campaign-persons");
    EXPECT_EQ(TextOf("personList/textblockHeader"), "teilnehmende Personen (4)");

    Choose("flieView", "Reaktionen");
    Settle();
    SaveScreenshot(client.shell.get(), "campaign-responses");
    const int all = RowsOf("responseList/listview").size();
    EXPECT_EQ(TextOf("responseList/textblockHeader"), QString("Reaktionen (%1)").arg(all));
    // The filter takes effect when Escape closes the flyout, not at the click on the box. Calling
    // this twice brings back the first state, both in the list and in the stored setting.
    const auto toggleClosed = [] {
        Click("responseList/btnFilter");
        Click("chkClosed");
        Press(Qt::Key_Escape);
        Settle();
    };
    toggleClosed();
    SaveScreenshot(client.shell.get(), "campaign-responses-filtered");
    const int open = RowsOf("responseList/listview").size();
    EXPECT_LT(open, all);
    toggleClosed();

    // Two responses at once get another state; "Abbruch" changes nothing.
    const QStringList shown = RowsOf("responseList/listview");
    ClickRow("responseList/listview", shown[0].section(" | ", 0, 0));
    // With Control held the click adds the second row to the selection instead of replacing the
    // first.
    ClickRow("responseList/listview", shown[1].section(" | ", 0, 0), Qt::ControlModifier);
    auto* responses = Find<QAbstractItemView>("responseList/listview");
    // Opens the menu over the second row, which is part of the selection, so that the choice
    // applies to both rows. It is called again for the second choice because choosing closes the
    // menu.
    const auto tap = [&] {
        QContextMenuEvent event(QContextMenuEvent::Mouse,
                                responses->visualRect(responses->model()->index(1, 0)).center(),
                                responses->viewport()->mapToGlobal(QPoint(40, 40)));
        QApplication::sendEvent(responses->viewport(), &event);
    };
    tap();
    ChooseMenu("Abbruch");
    Settle();
    EXPECT_EQ(server.Requests(Command("UPDATE", "KorvaneCampaignReponse")).size(), 0);
    tap();
    ChooseMenu("geschlossen");
    Settle();
    // One update for each selected row and none from the cancelled menu before.
    EXPECT_EQ(server.Requests(Command("UPDATE", "KorvaneCampaignReponse")).size(), 2);
    for (const QString& row : shown.mid(0, 2)) {
        EXPECT_EQ(server.Value("SELECT State FROM KorvaneCampaignReponse WHERE Description = '" +
                               row.section(" | ", 0, 0) + "'"),
                  "geschlossen");
    }

    desktop.picks << folder.filePath("reaktionen.csv");
    Click("responseList/buttonExport");
    Settle();
    QFile written(folder.filePath("reaktionen.csv"));
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(written.readAll());
    // One header and 36 responses: two waves, each with one response for every one of the 14
    // customers and 4 persons.
    EXPECT_EQ(text.count("\r\n"), 1 + 2 * 18);
    EXPECT_EQ(text.section("\r\n", 0, 0),
              "Id;Created;Modified;CreatedBy;ModifiedBy;CampaignId;WaveId;Description;Note;CustomerId;CustomerName;"
              "PersonId;PersonName;EmployeeId;EmployeeName;StartDate;DueDate;FollowUp;State;StateName");

    // The state "NEW" is the spelling given to persons' responses, so this finds one of a person.
    // The editor has to show it as "neu".
    const QString person = server.Value("SELECT Description FROM KorvaneCampaignReponse WHERE State = 'NEW' "
                                        "AND WaveId = 2 ORDER BY Id LIMIT 1");
    DoubleClickRow("responseList/listview", person);
    Settle();
    EXPECT_EQ(TextOf("State"), "neu");
    Click("textblockName"); // a person's response has no customer to open
    Settle();
    EXPECT_EQ(client.CurrentPageName(), "CampaignPage");
    Press(Qt::Key_Escape);
    Settle();
    // The stored spelling has changed from "NEW" to "neu" after the editor was opened and closed,
    // though no state was chosen.
    EXPECT_EQ(server.Value("SELECT State FROM KorvaneCampaignReponse WHERE Description = '" + person + "'"), "neu");
    // The person's response from above now has the state "neu" as well, so the condition on
    // CustomerId is needed to get one that has a customer to open.
    const QString answered = server.Value("SELECT Description FROM KorvaneCampaignReponse WHERE State = 'neu' "
                                          "AND CustomerId > 0 AND WaveId = 2 ORDER BY Id LIMIT 1");
    DoubleClickRow("responseList/listview", answered);
    Settle();
    SaveScreenshot(client.shell.get(), "campaign-response-panel");
    Choose("State", "Erfolg");
    // The state was chosen just before and not saved by hand. Going to the customer has to store
    // it first, which the query below checks.
    Click("textblockName");
    Settle();
    EXPECT_EQ(client.CurrentPageName(), "CustomerPage");
    // The description ends with "Kunde: " and the customer's name, so the part after that mark is
    // the name that the opened page must show.
    EXPECT_EQ(TextOf("Name"), answered.section("Kunde: ", 1));
    EXPECT_EQ(server.Value("SELECT State FROM KorvaneCampaignReponse WHERE Description = '" + answered + "'"),
              "Erfolg");
    client.Open("CampaignPage");
    Settle();

    // Members hidden by the search are members all the same.
    Choose("flieView", "Kunden");
    Click("customerList/buttonAdd");
    Click("btnOK");
    Settle();
    // The difference is zero only if no customer is linked twice, so those already linked have
    // been left out when all were added.
    EXPECT_EQ(server.Value("SELECT count(*) - count(DISTINCT CustomerId) FROM KorvaneCustomer2Campaign "
                           "WHERE CampaignId = 1"),
              "0");
    EXPECT_GT(server.Value("SELECT count(*) FROM KorvaneCustomer2Campaign WHERE CampaignId = 1").toInt(), 14);

    // A wave made in the window: one response per member, the members hidden by the search included.
    ClickRow("listView", "Rauchmelder-Prüfung 2027");
    Choose("flieView", "Wellen");
    Settle();
    Click("waveList/buttonAdd");
    // A new wave is offered the name of its campaign.
    EXPECT_EQ(TextOf("textboxName"), "Rauchmelder-Prüfung 2027");
    Click("checkboxResponse");
    Click("textboxEmployee");
    Settle();
    // Takes the second entry of the employee list. With value a list that is too short gives an
    // empty text instead of ending the test run.
    const QString inCharge = RowsOf("listview").value(1);
    ClickRow("listview", inCharge);
    SaveScreenshot(client.shell.get(), "campaign-new-wave");
    Click("btnOk");
    Settle();
    EXPECT_EQ(RowsOf("waveList/listview").size(), 1);
    EXPECT_EQ(server.Value("SELECT count(*) FROM KorvaneCampaignReponse WHERE CampaignId = 3 AND EmployeeId > 0"), "5");
    // Five customers and no persons, which agrees with the five responses counted above, each with
    // an employee in charge.
    EXPECT_EQ(server.Value("SELECT CustomerCount || '/' || PersonCount FROM KorvaneCampaignWave WHERE CampaignId = 3"),
              "5/0");

    Choose("flieView", "Personen");
    Settle();
    // The same person is added twice, and the second round must not make another link: header and
    // store both stay at one.
    for (int round = 0; round < 2; ++round) {
        Click("personList/buttonAdd");
        ClickRow("listView", "Röben");
        Click("btnOk");
        Settle();
    }
    EXPECT_EQ(TextOf("personList/textblockHeader"), "teilnehmende Personen (1)");
    EXPECT_EQ(server.Value("SELECT count(*) FROM KorvanePerson2Campaign WHERE CampaignId = 3"), "1");

    client.Open("CampaignWavePage");
    ClickRow("listView", "Erstes Anschreiben");
    Settle();
    SaveScreenshot(client.shell.get(), "campaign-wave");
    Choose("flieView", "Reaktionen");
    Settle();
    SaveScreenshot(client.shell.get(), "campaign-wave-responses");
    // This page shows the responses of a single wave, 14 customers + 4 persons = 18, where the
    // campaign's own list held those of both waves.
    EXPECT_EQ(RowsOf("responseList/listview").size(), 18);
}

} // namespace

} // namespace korvane
