/*
 * Drives the settings page through its widgets and compares three places: the stored row, the copy
 * in Globals, and what the inputs show. The fixture opens the page on one tab in a window of its
 * own; the last test walks through the whole client instead. Saving runs in the background, so a
 * test settles before it reads a row. Two tests let a colleague write in between, to check that a
 * stale page gives way to the stored data.
 */
#include "features/settings/Settings.h"
#include "core/LocalSettings.h"
#include "store/Globals.h"
#include "store/tables/system/KorvaneListOfValues.h"
#include "store/tables/system/KorvaneSettings.h"
#include "store/tables/system/KorvaneSystemTemplateDefinition.h"
#include "support/Colleague.h"
#include "support/FakeDesktop.h"
#include "support/WindowTest.h"

namespace korvane {
namespace {

class SettingsPage : public StoreTest
{
public:
    // Rows that a test needs on the page must be stored before this call. A second call puts a new
    // page and window in the place of the first.
    void Open(const QString& tab)
    {
        auto* page = new Settings;
        window.emplace(page);
        page->OnNavigatedTo(0);
        Choose("tabsSettings", tab);
    }

    // Settles first, so that a save still under way is included. A row must exist, as the first
    // one is taken without a check.
    static KorvaneSettingsPtr Saved()
    {
        Settle();
        return All<KorvaneSettings>().at(0);
    }

    std::optional<TestWindow> window;
};

TEST_F(SettingsPage, CreatesTheRowAndSavesEveryChange)
{
    FakeDesktop desktop;
    // Removed before the page opens, so that the page itself has to create the row that Saved()
    // reads.
    server.Sql("DELETE FROM KorvaneSettings");
    Open("Allgemein");
    // The pair sits on the lower limit: 49 is too small and becomes 1000, in the row as well as in
    // the input, while 50 is kept.
    for (const auto& [typed, saved] : {std::pair("49", 1000), {"50", 50}}) {
        Fill("numMaxRecords", typed);
        EXPECT_EQ(Saved()->MaxRecords, saved);
        EXPECT_EQ(Find<QSpinBox>("numMaxRecords")->value(), saved);
    }
    // The fake desktop needs its answer before the click that asks for a directory.
    desktop.picks << "/srv/hilfe";
    Click("HelpDirectory/btnSearch");
    EXPECT_EQ(Saved()->HelpDirectory, "/srv/hilfe");
    // This button clears the directory; it does not take back the last choice.
    Click("HelpDirectory/btnCancel");
    EXPECT_EQ(Saved()->HelpDirectory, "");
    for (const char* secret : {"apiKEY", "QTXPwd", "BingGeoKey"})
        EXPECT_EQ(Find<QLineEdit>(secret)->echoMode(), QLineEdit::Password) << secret;

    Choose("tabsSettings", "Planung");
    Click("SupressDrivingTime");
    EXPECT_TRUE(Saved()->SupressDrivingTime);
    // A saved change has to reach the shared copy too, without the page being opened again.
    EXPECT_TRUE(Globals::korvaneSettings->SupressDrivingTime);

    Choose("tabsSettings", "Plantafel-Vorlagen");
    Click("btnSample");
    Click("btnSample2");
    EXPECT_TRUE(Saved()->AdditionalOrderProperties.startsWith("<Grid>"));
    EXPECT_TRUE(Saved()->OrderItemProperties.contains("CustomerZip"));
    EXPECT_EQ(FindVisible("textBoxAddPropProblem"), nullptr);
    // The unclosed tag is what makes the problem text visible; it was hidden with the sample in
    // place.
    Fill("textBoxAddProp", "<Grid");
    EXPECT_NE(FindVisible("textBoxAddPropProblem"), nullptr);

    Choose("tabsSettings", "Dieser Arbeitsplatz");
    // This tab writes to the local settings, not to the shared row, and the blanks around the
    // address are cut off.
    Fill("MapRouterUrl", " http://router/ ");
    EXPECT_EQ(LocalSettings::Get("MapRouterUrl"), "http://router/");
}

// Globals may change after a successful write and not before. The refused user name stays in the
// page as a draft, and the next save carries it along.
TEST_F(SettingsPage, ARefusedChangeIsReportedAndNotPublished)
{
    Open("Allgemein");
    // Saved while the server still accepts writes, so the refusal below hits a change and not the
    // first save.
    Fill("QTXAddress", "qtx");
    Settle();
    const ReportedErrors errors;
    server.Refuse(AnyWrite());
    Fill("QTXUser", "meier");
    Settle();
    EXPECT_FALSE(errors.messages.isEmpty());
    EXPECT_EQ(Globals::korvaneSettings->QTXUser, "");

    server.Behave();
    // Just the address is typed again, yet "meier" is stored with it and now published.
    Fill("QTXAddress", "qtx");
    EXPECT_EQ(Saved()->QTXUser, "meier");
    EXPECT_EQ(Globals::korvaneSettings->QTXUser, "meier");
}

// The colleague changes a different column than the page does, and the save is still refused: the
// conflict is judged for the row, not for the single field.
TEST_F(SettingsPage, ASettingThatAColleagueChangedMeanwhileIsToldAndShownAsStored)
{
    Open("Allgemein");
    Fill("QTXAddress", "qtx");
    Settle();
    Colleague("admin").Change<KorvaneSettings>(Saved()->Id, {{&KorvaneSettings::QTXUser, "kollege"}});
    Fill("QTXAddress", "qtx2");
    EXPECT_THAT(AnswerMessage().toStdString(), testing::HasSubstr("anderen Benutzer"));
    Settle();
    // The typed "qtx2" is dropped, and the row and the inputs both show the colleague's state.
    EXPECT_EQ(std::tuple(Saved()->QTXAddress, Saved()->QTXUser), std::tuple("qtx", "kollege"));
    EXPECT_EQ(std::tuple(TextOf("QTXAddress"), TextOf("QTXUser")), std::tuple("qtx", "kollege"));
    EXPECT_EQ(Globals::korvaneSettings->QTXUser, "kollege");

    // The page now works on the reloaded row, so the same input goes through.
    Fill("QTXAddress", "qtx2");
    EXPECT_EQ(std::tuple(Saved()->QTXAddress, Saved()->QTXUser), std::tuple("qtx2", "kollege"));
}

// The new value takes its area, ANREDE, from the selected row. Saving it writes that one entry:
// the code typed for "Herr" stays a draft, seen in the list but not in the store.
TEST_F(SettingsPage, ANewValueJoinsTheSelectedAreaAndDraftsSurviveTheReload)
{
    using R = KorvaneListOfValues;
    // "Herr" is stored before "Frau" although its sequence is higher, so the expected list shows
    // the order by sequence and not by storing.
    const auto second = Add<R>({{&R::Area, "ANREDE"}, {&R::Value, "Herr"}, {&R::Sequence, 2}});
    Add<R>({{&R::Area, "ANREDE"}, {&R::Value, "Frau"}, {&R::Sequence, 1}});
    Open("Wertelisten");
    ClickRow("listViewLOV", "Herr");
    Type("gridLOV/Code", "H");
    Click("btnNew");
    Settle();
    Type("gridLOV/Value", "Firma");
    Type("gridLOV/Sequence", "3");
    Click("btnSaveLov");
    Settle();

    EXPECT_EQ(RowsOf("listViewLOV"),
              QStringList({"ANREDE |  | Frau | 1 | ", "ANREDE | H | Herr | 2 | ", "ANREDE |  | Firma | 3 | "}));
    EXPECT_EQ(TextOf("gridLOV/Value"), "Firma");
    EXPECT_EQ(All<R>(Where(&R::Value, "Firma")).size(), 1u);
    EXPECT_EQ(Stored(second)->Code, "");
}

TEST_F(SettingsPage, AValueOrTemplateThatAColleagueChangedMeanwhileIsToldAndShownAsStored)
{
    using Value = KorvaneListOfValues;
    using Template = KorvaneSystemTemplateDefinition;
    const Colleague colleague("admin");
    const auto entry = Add<Value>({{&Value::Area, "ANREDE"}, {&Value::Value, "Herr"}});
    Open("Wertelisten");
    ClickRow("listViewLOV", "Herr");
    // Comes after the row was chosen, so the editor holds an older state than the store when it
    // saves.
    colleague.Change<Value>(entry->Id, {{&Value::Code, "H"}});
    Type("gridLOV/Value", "Herren");
    Click("btnSaveLov");
    EXPECT_THAT(AnswerMessage().toStdString(), testing::HasSubstr("anderen Benutzer"));
    Settle();
    EXPECT_EQ(std::tuple(Stored(entry)->Code, Stored(entry)->Value), std::tuple("H", "Herr"));
    EXPECT_EQ(std::tuple(TextOf("gridLOV/Code"), TextOf("gridLOV/Value")), std::tuple("H", "Herr"));

    const auto definition = Add<Template>({{&Template::Name, "KUNDEN"}, {&Template::Content, "a>b"}});
    // Opens a new page, which reads the definition added just before.
    Open("Listenvorlagen");
    ClickRow("listViewTemplateDefinitions", "KUNDEN");
    colleague.Change<Template>(definition->Id, {{&Template::Content, "x>y"}});
    // Formatting changes the text, which gives the save something to write and lets it run into
    // the conflict.
    Click("btnFormat");
    Click("btnSave");
    EXPECT_THAT(AnswerMessage().toStdString(), testing::HasSubstr("anderen Benutzer"));
    Settle();
    EXPECT_EQ(Stored(definition)->Content, "x>y");
    EXPECT_EQ(TextOf("headerText"), "x>y");
}

// A line break follows each ">" that has text after it, so "a>b>c" becomes three lines.
TEST_F(SettingsPage, FormatsAndSavesATemplate)
{
    using R = KorvaneSystemTemplateDefinition;
    const auto definition = Add<R>({{&R::Name, "KUNDEN"}, {&R::Content, "a>b>c"}});
    Open("Listenvorlagen");
    ClickRow("listViewTemplateDefinitions", "KUNDEN");
    Click("btnFormat");
    Click("btnSave");
    Settle();
    EXPECT_EQ(Stored(definition)->Content, "a>\nb>\nc");
}

// Two rules in one walk: looking at the tabs writes nothing, and leaving the page saves an input
// that was typed in but not yet left.
TEST_F(WindowTest, ASettingTypedLastIsSavedWhenThePageIsLeft)
{
    SaveScreenshot(client.shell.get(), "landing");
    server.ClearRequests();
    ClickRow("NavMenuList", "Grundeinstellungen");
    // "Allgemein" comes last because the input typed into afterwards is on that tab.
    for (const char* tab :
         {"Planung", "Plantafel-Vorlagen", "Wertelisten", "Listenvorlagen", "Dieser Arbeitsplatz", "Allgemein"}) {
        Choose("tabsSettings", tab);
        SaveScreenshot(client.shell.get(), u"settings-"_s + tab);
    }
    EXPECT_TRUE(server.Requests(AnyWrite()).isEmpty());

    // Type leaves the focus in the input, so opening the next page has to bring about the save.
    Type("EmailTo4FinishedOrders", "buero@example.org");
    client.Open("AboutPage");
    EXPECT_EQ(Stored<KorvaneSettings>(1)->EmailTo4FinishedOrders, "buero@example.org");
}

} // namespace
} // namespace korvane
