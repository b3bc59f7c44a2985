/*
 * Tests the editors for companies and users through the AdministrationPage fixture. A test stores
 * its rows first, opens the page with one of them chosen, works the widgets, and then compares the
 * requests to the server, the stored row and the texts on screen. Writes run in the background, so
 * Settle comes between an input and the check of its result. The administrator flag and the file
 * opener are shared by the whole process, so they must be set before the action that depends on
 * them.
 */
#include "AdministrationPage.h"
#include "store/Generell.h"
#include "store/files/FileLauncher.h"
#include "store/tables/staff/KorvaneCompany.h"
#include "store/tables/staff/KorvaneUser.h"
#include "support/Colleague.h"
#include "ui/Inputs.h"
#include "ui/PageRegistry.h"

#include <QLineEdit>
#include <QScopeGuard>
#include <QSlider>

namespace korvane {

namespace {

using namespace std::chrono_literals;

// While the slider is held down, its value changes without a write; letting go writes the last
// value once. A key press moves it without holding it, and that has to be stored as well.
TEST_F(AdministrationPage, ASliderIsStoredWhenLetGoAndNotWhileDragged)
{
    const auto company = Add<KorvaneCompany>({{&KorvaneCompany::Name, "Nordwerk"}});
    Open("CompanyPage", "Nordwerk");
    Choose("flieView", "Planung");
    auto* slider = Find<QSlider>("sliderLatestDate");
    // The weight is shown beside its slider, a stored 0 too.
    EXPECT_TRUE(VisibleText(slider->parentWidget()).split('\n').contains("0"));
    // Drops the requests made while opening, so the counts below come from the slider alone.
    server.ClearRequests();
    slider->setSliderDown(true);
    // Each call changes the value as a drag would: 3 and 6 must not reach the server at any time.
    for (const int value : {3, 6, 8})
        slider->setValue(value);
    Settle();
    EXPECT_TRUE(server.Requests(Command("UPDATE", "KorvaneCompany")).isEmpty());

    slider->setSliderDown(false);
    Settle();
    EXPECT_EQ(server.Requests(Command("UPDATE", "KorvaneCompany")).size(), 1);
    EXPECT_EQ(Stored(company)->RatingFaktorLatestDate, 8);
    EXPECT_TRUE(VisibleText(slider->parentWidget()).split('\n').contains("8"));

    // One step to the left takes the 8 down to 7.
    slider->setFocus();
    Press(Qt::Key_Left);
    Settle();
    EXPECT_EQ(Stored(company)->RatingFaktorLatestDate, 7);
}

TEST_F(AdministrationPage, MailPasswordsAreMaskedAndStored)
{
    const auto company = Add<KorvaneCompany>({{&KorvaneCompany::Name, "Nordwerk"}});
    Open("CompanyPage", "Nordwerk");
    Choose("flieView", "Mailserver");
    for (const QString name : {"SmtpPassword", "ExchgPassword", "ExchgCalendarPassword"}) {
        EXPECT_EQ(Find<QLineEdit>(name)->echoMode(), QLineEdit::Password) << name.toStdString();
        // A different text for each input would show up a field that is bound to another field's
        // column.
        Fill(name, "geheim-" + name);
    }
    Settle();
    EXPECT_EQ(Stored(company)->SmtpPassword, "geheim-SmtpPassword");
    EXPECT_EQ(Stored(company)->ExchgCalendarPassword, "geheim-ExchgCalendarPassword");
}

// A refused text stays as typed, with its reason and the focus, so that it can be corrected.
// Nothing is written meanwhile, and the next valid number clears the refusal.
TEST_F(AdministrationPage, APortThatTheNumberCannotHoldIsRefusedInWordsAndTheStoredOneStays)
{
    const auto company = Add<KorvaneCompany>({{&KorvaneCompany::Name, "Nordwerk"}, {&KorvaneCompany::SmtpPort, 587}});
    Open("CompanyPage", "Nordwerk");
    Choose("flieView", "Mailserver");
    // The first value exceeds the largest 32-bit number. The others fail on a sign, a letter and a
    // decimal comma, each with a reason that fits.
    for (const auto& [typed, reason] :
         std::vector<std::pair<QString, std::string>>{{"99999999999", "ist zu groß: höchstens 2.147.483.647"},
                                                      {"-5", "ohne Vorzeichen"},
                                                      {"58x", "keine ganze Zahl"},
                                                      {"5,5", "keine ganze Zahl"}}) {
        // Type does not leave the input, so the Tab below is the attempt to leave that must be
        // held back.
        Type("SmtpPort", typed);
        Press(Qt::Key_Tab);
        Settle();
        EXPECT_EQ(TextOf("SmtpPort"), typed);
        EXPECT_THAT(ui::RefusalOf(Find("SmtpPort")).toStdString(), testing::HasSubstr(reason)) << typed.toStdString();
        EXPECT_EQ(Find("SmtpPort"), QApplication::focusWidget()) << "Tab stays in a refused input";
        EXPECT_EQ(Stored(company)->SmtpPort, 587);
    }
    SaveScreenshot(Find("SmtpPort")->window(), "company-port-too-large");
    Fill("SmtpPort", "2525");
    Settle();
    EXPECT_EQ(ui::RefusalOf(Find("SmtpPort")), "");
    EXPECT_EQ(Stored(company)->SmtpPort, 2525);
}

TEST_F(AdministrationPage, TheInterfaceKeysAreHiddenFromOthersThanAdministrators)
{
    Add<KorvaneCompany>({{&KorvaneCompany::Name, "Nordwerk"}, {&KorvaneCompany::SourceIdentifier, "N-17"}});
    // Set before Open, because the page is built there.
    Generell::UserIsAdministrator = false;
    Open("CompanyPage", "Nordwerk");
    EXPECT_FALSE(VisibleText(page).contains("Schnittstellen"));
    for (const QString name : {"SourceCompanyId", "SourceIdentifier", "SourceIdentifier2", "SourceIdentifier3"})
        EXPECT_FALSE(FindVisible(name)) << name.toStdString();
    // Shows that the editor is really there; on an empty page the checks above would pass as well.
    EXPECT_TRUE(FindVisible("Name"));
}

TEST_F(AdministrationPage, BuildingTheCompanyPageOfAnAdministratorLeavesTheWindowActive)
{
    Add<KorvaneCompany>({{&KorvaneCompany::Name, "Nordwerk"}});
    // Keeps the flag's earlier value and puts it back however the test ends, a failed ASSERT
    // included.
    const auto restore = qScopeGuard([was = Generell::UserIsAdministrator] { Generell::UserIsAdministrator = was; });
    Generell::UserIsAdministrator = true;
    Open("CompanyPage", "Nordwerk");
    EXPECT_TRUE(VisibleText(page).contains("Schnittstellen"));
    // Must hold beforehand, or the comparison at the end would say nothing.
    ASSERT_TRUE(window->isActiveWindow());
    // A part made visible before it has a parent opens as a window of its own for an instant.
    const std::unique_ptr<Page> another(PageRegistry::Create("CompanyPage"));
    // Lets the window events run, so that a window that opened for an instant would have taken the
    // activation by now.
    SettleWidgets();
    EXPECT_TRUE(window->isActiveWindow());
}

TEST_F(AdministrationPage, TheHomeFormIsFetchedByItsFullPathAndOpened)
{
    QStringList opened;
    // The lambda holds a reference to the local list, so it must be taken out before the list is
    // gone.
    FileLauncher::SetOpener([&opened](const QString& path) {
        opened << path;
        return true;
    });
    struct Restore
    {
        // Locals are destroyed in reverse order, so this runs while the list still exists, even
        // after a failed ASSERT.
        ~Restore() { FileLauncher::SetOpener({}); }
    } restore;
    Add<KorvaneCompany>({{&KorvaneCompany::Name, "Nordwerk"}, {&KorvaneCompany::HomeForm, R"(Formulare\Start.x5w)"}});
    // The answer must be set before the click that sends the request.
    server.AnswerWith(Command("FILE_GET"), "dGV4dA==");
    Open("CompanyPage", "Nordwerk");
    Click("OpenForm");
    // The file has to arrive before it is opened, so the test waits. It stops on failure because
    // first() needs an entry.
    ASSERT_TRUE(Eventually([&] { return !opened.isEmpty(); }));
    EXPECT_TRUE(opened.first().endsWith("Start.x5w"));
    EXPECT_TRUE(server.Requests(Command("FILE_GET")).first().xml.contains("IS_FULL_PATH=\"YES\""));
}

TEST_F(AdministrationPage, AResetPasswordIsStoredEmptyAndNoInputHoldsIt)
{
    const auto user = Add<KorvaneUser>({{&KorvaneUser::UserName, "jonas"}, {&KorvaneUser::Password, "$argon2id$x"}});
    // Cleared before Open, so that a write caused by merely showing the user would be noticed.
    server.ClearRequests();
    Open("UserPage", "jonas");
    // A sign-in never seen reads as the first of January 2000, and that alone is not stored.
    EXPECT_EQ(TextOf("datepicker_lastconnect"), "01.01.2000 00:00");
    EXPECT_TRUE(server.Requests(Command("UPDATE", "KorvaneUser")).isEmpty());
    EXPECT_FALSE(FindVisible("Password"));
    EXPECT_EQ(TextOf("passwordState"), "Gesetzt");

    Click("btnResetPassword");
    Settle();
    // quote() tells an empty text from a missing value: '' for the one, NULL for the other.
    EXPECT_EQ(server.Value("SELECT quote(Password) FROM KorvaneUser WHERE UserName = 'jonas'"), "''");
    EXPECT_EQ(TextOf("passwordState"), "Nicht gesetzt");
    // The search also finds hidden inputs, so the old value may not lurk in one of those either.
    for (const QLineEdit* input : page->findChildren<QLineEdit*>())
        EXPECT_NE(input->text(), "$argon2id$x") << input->objectName().toStdString();
    EXPECT_EQ(Stored(user)->UserName, "jonas");
}

// The name is compared with the server's rows, since the open list does not know of the
// colleague's renaming. Upper and lower case and outer blanks make no difference, and a refusal
// brings back the stored row.
TEST_F(AdministrationPage, AUserNameThatAnotherUserHasIsRefusedInWords)
{
    using U = KorvaneUser;
    const auto jonas = Add<U>({{&U::UserName, "jonas"}});
    const auto lena = Add<U>({{&U::UserName, "lena"}});
    Open("UserPage", "jonas");
    // Never signed in: the editor shows the earliest time it knows, and stores it only with a change of its own.
    EXPECT_EQ(TextOf("datepicker_lastconnect"), "01.01.2000 00:00");
    // A colleague at another client renames a user while this list is open.
    Colleague("admin").Change<U>(lena->Id, {{&U::UserName, "lea"}});
    // Taken after the page has opened, as the mark that any later write would move.
    const LocalTime modified = Stored(jonas)->Modified;

    // The sign-in finds a name whatever its case, and nobody sees the blanks around it.
    for (const QString taken : {"lea", "LEA", " Lea  "}) {
        Fill("UserName", taken);
        EXPECT_THAT(AnswerMessage().toStdString(), testing::HasSubstr("hat schon ein anderer Benutzer"))
            << taken.toStdString();
        Settle();
        EXPECT_EQ(TextOf("UserName"), "jonas");
        EXPECT_EQ(Stored(jonas)->UserName, "jonas");
        // What the editor shows again is the stored row, prepared as when it was chosen, and nothing was written.
        EXPECT_EQ(TextOf("datepicker_lastconnect"), "01.01.2000 00:00");
        // An equal name alone would not do: writing the old name back would look the same.
        EXPECT_EQ(Stored(jonas)->Modified, modified);
        // The list's row shows the stored name again, not the refused one.
        EXPECT_TRUE(RowsOf("listViewMain").filter("jonas").size() == 1)
            << RowsOf("listViewMain").join(" / ").toStdString();
    }

    // "lena" has been free since the renaming, though this page's list was read before it. The
    // blanks are cut off before storing.
    Fill("UserName", " lena ");
    Settle();
    EXPECT_EQ(Stored(jonas)->UserName, "lena");
    EXPECT_EQ(TextOf("UserName"), "lena");
    EXPECT_EQ(Stored(lena)->UserName, "lea");
}

// New users start under the same fixed name, so a second one collides until the first is renamed.
// The refusal must leave no further row behind.
TEST_F(AdministrationPage, ASecondNewUserIsRefusedWhileTheFirstHasTheNewName)
{
    using U = KorvaneUser;
    // Open() would do this, but it also chooses a row, and here there is none to choose yet.
    RegisterStaffPages();
    OpenPage("UserPage");
    Settle();
    Click("listViewMain/btnAdd");
    Settle();
    ASSERT_EQ(All<U>(Where(&U::UserName, "neuer Datensatz")).size(), 1);
    Click("listViewMain/btnAdd");
    // The picture needs the dialog on screen, so it is taken before AnswerMessage deals with it.
    WaitForDialog("hat schon");
    SaveScreenshot(TopDialog(), "user-name-taken");
    EXPECT_THAT(AnswerMessage().toStdString(), testing::HasSubstr("„neuer Datensatz“ hat schon ein anderer Benutzer"));
    Settle();
    EXPECT_EQ(All<U>(Where(&U::UserName, "neuer Datensatz")).size(), 1);
}

} // namespace

} // namespace korvane
