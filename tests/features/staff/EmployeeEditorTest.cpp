/*
 * Drives the employee editor, and in places the group and qualification editors, through their
 * named widgets against a test server, and compares what the widgets show with what is stored. The
 * fixture stores one employee before each test; a test opens an editor, chooses a page in
 * flieView, acts on the widgets and settles before it reads the result. Holding or refusing a
 * request on the server makes the state between a click and its answer observable. The last suite
 * runs one linking scenario from both sides of the link, once with the insert stored and once with
 * it refused.
 */
#include "controls/editor/RecordSaver.h"
#include "core/Format.h"
#include "features/staff/EmployeeView.h"
#include "features/staff/GroupView.h"
#include "features/staff/QualificationView.h"
#include "store/Generell.h"
#include "store/files/FileLauncher.h"
#include "store/files/LocalFiles.h"
#include "store/tables/forms/KorvaneClientForms.h"
#include "store/tables/staff/KorvaneGroup.h"
#include "store/tables/staff/KorvaneQualification.h"
#include "store/tables/staff/KorvaneQualification2Employee.h"
#include "support/Driving.h"
#include "support/WidgetTests.h"
#include "ui/Inputs.h"

#include <QTreeView>

namespace korvane {

namespace {

using Employee = KorvaneEmployee;
using Link = KorvaneQualification2Employee;
using testing::IsEmpty;

// GoogleTest builds a new fixture for each test, so anna is added anew and no test sees the edits
// of another.
class EmployeeEditorTest : public EditorTest
{
public:
    // The two codes start as known, different texts, so a test can tell a renewed, a cleared and
    // an untouched code apart. The connect date lies before 2000 because one test needs a date
    // that the editor does not show as it is stored.
    KorvaneEmployeePtr anna = Add<Employee>({{&Employee::FirstName, "Anna"},
                                             {&Employee::LastName, "Berg"},
                                             {&Employee::OneTimeAccessCode, "alt"},
                                             {&Employee::AccessCode, "geheim"},
                                             {&Employee::LastClientConnect, LocalTime(1990, 5, 1)}});
};

// Two saves of the same record overlap here. The second must not overtake the first, and the new
// code may appear in the field only after its own save is stored.
TEST_F(EmployeeEditorTest, AnAccessCodeRenewedDuringAnotherSaveIsStoredAfterItAndOnlyThenShown)
{
    Open(new EmployeeView, anna);
    Choose("flieView", "Planung");
    // Only the first update is held. It belongs to the RejectLocked click, so the code is renewed
    // while that save is still unanswered.
    server.Hold(Nth(1, Command("UPDATE", "KorvaneEmployee")));
    Click("RejectLocked");
    // Wait until the server has the first update; without this the renewal might be sent first and
    // the order under test would not arise.
    ASSERT_TRUE(Eventually([&] { return server.HeldCount() == 1; }));

    Choose("flieView", "Gerät");
    Click("btnRenewAccessCode");
    EXPECT_TRUE(AnswerMessage(true).contains("Einmal-Zugangscode"));
    // Only the widgets are settled here, because the first save cannot finish before Release.
    SettleWidgets();
    // The field is empty, neither the new code nor the stored "alt".
    EXPECT_EQ(TextOf("oneTimeAccessCode"), "");
    server.Release();
    SettleSaves();

    // Both saves must have left their mark: RejectLocked comes from the first, the codes from the
    // second. Renewing also clears the old AccessCode, so "geheim" is gone.
    const auto stored = Stored(anna);
    EXPECT_TRUE(stored->RejectLocked);
    EXPECT_EQ(stored->AccessCode, "");
    // MatchesRegex must match the whole text: 8 hex digits, three groups of 4 and a last group of
    // 12, in lower case and joined by hyphens, 36 characters in all.
    EXPECT_THAT(stored->OneTimeAccessCode.toStdString(),
                testing::MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));
    EXPECT_EQ(TextOf("oneTimeAccessCode"), stored->OneTimeAccessCode);
    SaveScreenshot(window->window(), "employee-access-code");

    Click("btnRenewAccessCode");
    AnswerMessage(true);
    SettleSaves();
    // The variable stored was read before this second renewal, so it still has the first code to
    // compare with the one read now.
    EXPECT_NE(Stored(anna)->OneTimeAccessCode, stored->OneTimeAccessCode);
    EXPECT_EQ(TextOf("oneTimeAccessCode"), Stored(anna)->OneTimeAccessCode);
}

// The two ways in which no new code comes about: the question is answered with no, or the server
// refuses the update. Both must leave the old codes in place.
TEST_F(EmployeeEditorTest, ANewAccessCodeIsNotShownWhenItWasRefusedOrDeclined)
{
    Open(new EmployeeView, anna);
    Choose("flieView", "Gerät");
    Click("btnRenewAccessCode");
    AnswerMessage(false);
    SettleSaves();
    // This looks at writes to any table, so a declined question must send nothing at all.
    EXPECT_THAT(server.Requests(AnyWrite()), IsEmpty());

    ReportedErrors errors;
    server.Refuse(Command("UPDATE", "KorvaneEmployee"));
    Click("btnRenewAccessCode");
    AnswerMessage(true);
    SettleSaves();
    // An ASSERT, because the next line reads messages[0], which must exist.
    ASSERT_EQ(errors.messages.size(), 1);
    EXPECT_TRUE(errors.messages[0].contains("nicht gespeichert"));
    // The stored code is still "alt", yet the field stays empty: the editor shows neither the
    // refused code nor the old one.
    EXPECT_EQ(TextOf("oneTimeAccessCode"), "");
    EXPECT_EQ(Stored(anna)->OneTimeAccessCode, "alt");
    EXPECT_EQ(Stored(anna)->AccessCode, "geheim");
}

TEST_F(EmployeeEditorTest, EachCalendarKeyIsNewAndStored)
{
    Open(new EmployeeView, anna);
    Choose("flieView", "Gerät");
    QStringList keys;
    for (int round = 0; round < 2; ++round) {
        Click("ButtonRenewCalendarAboKey");
        SettleSaves();
        keys << Stored(anna)->CalendarAboKey;
    }
    // One update for each click, so a renewal is neither merged with the next nor sent twice.
    EXPECT_EQ(server.Requests(Command("UPDATE", "KorvaneEmployee")).size(), 2);
    EXPECT_EQ(keys[0].size(), 36);
    EXPECT_NE(keys[0], keys[1]);
}

TEST_F(EmployeeEditorTest, AnOldConnectDateShowsAsTheYear2000AndIsNoEdit)
{
    Open(new EmployeeView, anna);
    Choose("flieView", "Gerät");
    // The stored date is 1 May 1990, but the picker shows 1 January 2000.
    EXPECT_EQ(TextOf("datepicker_lastconnect"), FormatTimeStamp(LocalTime(2000, 1, 1)));
    // Moving between fields and then changing the page are moments at which an editor may commit
    // what it shows. If the picker took its own 2000 for an edit, it would overwrite the stored
    // 1990.
    Click("UserDirectory");
    Click("DeleteFormsOlderThanDays");
    Choose("flieView", "Stammdaten");
    SettleSaves();
    EXPECT_THAT(server.Requests(AnyWrite()), IsEmpty());
}

TEST_F(EmployeeEditorTest, ANegativeCountOfDaysIsRefusedInWordsWhileADecimalColumnTakesItsSign)
{
    Open(new EmployeeView, anna);
    // Read from the store before typing, so the later checks compare with the value that the
    // refused input must not replace.
    const int days = Stored(anna)->DeleteFormsOlderThanDays;
    Choose("flieView", "Gerät");
    Type("DeleteFormsOlderThanDays", "-5");
    Press(Qt::Key_Tab);
    SettleSaves();
    // The refused text stays in the field after Tab, so the user can still see and correct it.
    EXPECT_EQ(TextOf("DeleteFormsOlderThanDays"), "-5");
    EXPECT_THAT(ui::RefusalOf(Find("DeleteFormsOlderThanDays")).toStdString(),
                testing::HasSubstr("„-5“ geht hier nicht: nur Zahlen ab 0, ohne Vorzeichen."));
    EXPECT_EQ(Stored(anna)->DeleteFormsOlderThanDays, days);
    SaveScreenshot(Find("DeleteFormsOlderThanDays")->window(), "employee-negative-days");
    // Escape drops the refused text and brings back the stored number.
    Press(Qt::Key_Escape);
    EXPECT_EQ(TextOf("DeleteFormsOlderThanDays"), QString::number(days));

    Choose("flieView", "Planung");
    Fill("HoursPerDay", "acht");
    SettleSaves();
    EXPECT_THAT(ui::RefusalOf(Find("HoursPerDay")).toStdString(), testing::HasSubstr("„acht“ ist keine Zahl"));
    // The decimal comma is read as German input, so "-1,5" is stored as -1.5. It is saved although
    // "acht" was refused in the field before, so one refused field does not hold back another.
    Fill("MinimumRemaingTime4NewOrder", "-1,5");
    SettleSaves();
    EXPECT_EQ(Stored(anna)->MinimumRemaingTime4NewOrder, -1.5);
    EXPECT_EQ(Stored(anna)->HoursPerDay, anna->HoursPerDay);
}

TEST_F(EmployeeEditorTest, ANewSalutationIsStoredAndOfferedOnce)
{
    Open(new EmployeeView, anna);
    Fill("Salutation", "Frau");
    SettleSaves();
    EXPECT_EQ(server.Value(QString("SELECT Salutation FROM KorvaneEmployee WHERE Id = %1").arg(anna->Id)), "Frau");
    // Leaving the field and entering the same word again must not add a second entry to the list
    // of values.
    Click("Title");
    Fill("Salutation", "Frau");
    SettleSaves();
    // group_concat joins every row of the table, so this also proves there is just one. A
    // duplicate would read "EMPLOYEE.SALUTATION=Frau,EMPLOYEE.SALUTATION=Frau".
    EXPECT_EQ(server.Value("SELECT group_concat(Area || '=' || Value) FROM KorvaneListOfValues"),
              "EMPLOYEE.SALUTATION=Frau");
    // Title has no entry of its own, so the Down key finds nothing to offer. The salutation must
    // not turn up here, as values are kept by area.
    Type("Title", "");
    Press(Qt::Key_Down);
    EXPECT_EQ(TextOf("Title"), "");
    Type("Salutation", "");
    Press(Qt::Key_Down);
    EXPECT_EQ(TextOf("Salutation"), "Frau");
}

TEST_F(EmployeeEditorTest, AFoundPositionIsStoredAndAnAddressThatIsNothingLeavesIt)
{
    // This employee has a latitude but no address, so a failed search would show if it overwrote
    // 53.1.
    const auto nobody = Add<Employee>({{&Employee::LastName, "Ohne Adresse"}, {&Employee::Lat, 53.1}});
    Open(new EmployeeView, nobody);
    Click("btnCalculatePosition");
    Settle();
    EXPECT_FALSE(Find("btnCalculatePosition")->property("found").toBool());
    EXPECT_THAT(server.Requests(AnyWrite()), IsEmpty());
    EXPECT_EQ(Stored(nobody)->Lat, 53.1);

    // The address is set on the object that the editor is given, without a save in between.
    anna->Address1 = "Lange Straße 1";
    anna->Zip = "26122";
    anna->City = "Oldenburg";
    Open(new EmployeeView, anna);
    Click("btnCalculatePosition");
    Settle();
    SaveScreenshot(window->window(), "employee-position");
    EXPECT_TRUE(Find("btnCalculatePosition")->property("found").toBool());
    // The tolerance is in degrees: a latitude from 53.04 to 53.24 passes, so small shifts in the
    // found position do not break the test.
    EXPECT_NEAR(Stored(anna)->Lat, 53.14, 0.1);
    EXPECT_NEAR(Stored(anna)->Lng, 8.21, 0.1);
}

TEST_F(EmployeeEditorTest, OthersThanAdministratorsSeeNoIdentifiersOfOtherSystems)
{
    // The flag is static and outlives the test. The guard keeps the old value and puts it back on
    // every way out, or later tests would run with the wrong rights.
    const auto restore = qScopeGuard([was = Generell::UserIsAdministrator] { Generell::UserIsAdministrator = was; });
    for (const bool administrator : {true, false}) {
        Generell::UserIsAdministrator = administrator;
        Open(new EmployeeView, anna);
        Choose("flieView", "Gerät");
        // The same check serves both passes: all four widgets are visible for an administrator,
        // and none of them for other users.
        for (const QString name : {"b1", "b2", "b3", "b4"})
            EXPECT_EQ(FindVisible(name) != nullptr, administrator) << name.toStdString();
        EXPECT_EQ(VisibleText(window->window()).contains("Fremdsysteme"), administrator);
    }
}

TEST_F(EmployeeEditorTest, TheHomeFormOfAnEmployeeOrAGroupOpensFromTheServer)
{
    QStringList opened;
    // The opener only notes the path and reports success, so no program is started.
    FileLauncher::SetOpener([&](const QString& path) {
        opened << path;
        return true;
    });
    // The opener refers to the local list opened. The guard is declared after that list and so
    // runs before it is destroyed, which leaves no opener with a dangling reference.
    const auto restore = qScopeGuard([] { FileLauncher::SetOpener({}); });
    StoreFile(server.Path("files/Formulare"), "Start.x5w", "<form/>");
    const auto team = Add<KorvaneGroup>({{&KorvaneGroup::GroupName, "Team"}});
    for (const bool ofEmployee : {true, false}) {
        // The two pointer types have no common type for the conditional operator, so both are
        // converted to TablePtr.
        const TablePtr record = ofEmployee ? TablePtr(anna) : TablePtr(team);
        Open(ofEmployee ? static_cast<RecordEditor*>(new EmployeeView) : new GroupView, record);
        // Neither record has a home form yet, so there is nothing to open.
        EXPECT_FALSE(Find("OpenForm")->isEnabled());
        // Setting the field by its name works for both record types. The notification lets the
        // open editor follow, after which the button can be clicked.
        record->SetField("HomeForm", "Formulare/Start.x5w");
        record->NotifyPropertyChanged();
        Settle();
        Click("OpenForm");
        Settle();
    }
    EXPECT_EQ(opened.size(), 2);
    // value(0) gives an empty string for an empty list, so a missing path fails the check instead
    // of reading out of range.
    EXPECT_TRUE(opened.value(0).endsWith("Start.x5w"));
}

TEST_F(EmployeeEditorTest, TheDeviceFormsAreShownByFolderAndSortedByTheirLastChange)
{
    using Form = KorvaneClientForms;
    const auto held = [&](int employee, const char* name, const char* folder, LocalTime changed) {
        Add<Form>({{&Form::EmployeeId, employee},
                   {&Form::FormName, name},
                   {&Form::FolderName, folder},
                   {&Form::ClientModified, changed}});
    };
    held(anna->Id, "Prüfprotokoll", "Draft", LocalTime(2026, 5, 4, 15, 0));
    held(anna->Id, "Messwerte", "Draft", LocalTime(2026, 5, 4, 9, 0));
    held(anna->Id, "Arbeitsbericht", "Orders", LocalTime(2026, 5, 3, 10, 0));
    // This form belongs to another employee id and must not be listed, so three of the four rows
    // remain below.
    held(anna->Id + 1, "Fremd", "Draft", LocalTime(2026, 5, 4, 12, 0));
    Open(new EmployeeView, anna);
    Choose("flieView", "Gerätespeicher");
    Settle();
    EXPECT_EQ(RowsOf("listViewFormBackup").size(), 3);

    // The tick narrows the list to the Draft folder, which drops "Arbeitsbericht" from Orders and
    // leaves two rows.
    Click("checkDraft");
    Settle();
    // Messwerte was added second but changed at 09:00, so it must come before Prüfprotokoll of
    // 15:00. Insertion order would give the reverse.
    Find<QTreeView>("listViewFormBackup")->sortByColumn(3, Qt::AscendingOrder);
    const QStringList rows = RowsOf("listViewFormBackup");
    ASSERT_EQ(rows.size(), 2);
    EXPECT_TRUE(rows[0].startsWith("Messwerte")) << rows[0].toStdString();
    EXPECT_TRUE(rows[1].startsWith("Prüfprotokoll"));
}

// One run of the link test; the name becomes the last part of the test's name.
struct LinkCase
{
    const char* name;
    bool refused;
};

class QualificationLinkTest : public EmployeeEditorTest, public testing::WithParamInterface<LinkCase>
{
};

// From either side, an assignment moves only once it is stored.
TEST_P(QualificationLinkTest, AnEntryMovesOnlyOnceItsLinkIsStored)
{
    // This qualification and anna are the two ends of the link. The loop assigns them first in the
    // employee's editor, then in the qualification's.
    const auto gas = Add<KorvaneQualification>({{&KorvaneQualification::Name, "Gas"}});
    for (const bool fromEmployee : {true, false}) {
        // Clears the rules that the first pass set on the server, so the second begins with normal
        // answers.
        server.Behave();
        Open(fromEmployee ? static_cast<RecordEditor*>(new EmployeeView) : new QualificationView,
             fromEmployee ? TablePtr(anna) : TablePtr(gas));
        Choose("flieView", fromEmployee ? "Qualifikationen" : "Mitarbeiter");
        Settle();
        const QString entry = fromEmployee ? "Gas" : "Berg Anna";
        ReportedErrors errors;
        // The hold keeps the insert open long enough to look at the lists in between. In the
        // refused case the same insert fails once it is released.
        server.Hold(Nth(1, Command("INSERT", Link::StaticInfo().Name())));
        if (GetParam().refused)
            server.Refuse(Command("INSERT", Link::StaticInfo().Name()));
        DoubleClickRow("listboxLeft", entry);
        EXPECT_THAT(RowsOf("listboxRight"), IsEmpty());
        // The second double click must have no effect; the count of links below would otherwise be
        // 2.
        DoubleClickRow("listboxLeft", entry); // greyed out while it is being stored
        server.Release();
        SettleSaves();
        // The two checks together put the entry in just one list: on the right if stored, on the
        // left if refused.
        EXPECT_EQ(RowsOf("listboxRight").contains(entry), !GetParam().refused);
        EXPECT_EQ(RowsOf("listboxLeft").contains(entry), GetParam().refused);
        EXPECT_EQ(All<Link>().size(), GetParam().refused ? 0 : 1);
        EXPECT_EQ(errors.messages.size(), GetParam().refused ? 1 : 0);
        // Removes the link so that the pass from the other side finds the pair unassigned again.
        for (const auto& link : All<Link>())
            Await(link->Remove());
    }
}

// The generator turns the case names into test names, which GoogleTest requires to be unique and
// free of blanks and punctuation.
INSTANTIATE_TEST_SUITE_P(, QualificationLinkTest, testing::Values(LinkCase{"Stored", false}, LinkCase{"Refused", true}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace

} // namespace korvane
