/*
 * Opens small editor dialogs, drives them by the names of their controls, and checks what they
 * hand back and what reached the store. ShowAsync returns a task while the dialog is still open;
 * each test awaits that task only after the click that ends the dialog, because the input has to
 * come from the test itself. The last test puts a property grid into a side panel instead and
 * reads the text it shows.
 */
#include "controls/editor/PropertyGrid.h"
#include "controls/editor/dialogs/CustomColumnDialog.h"
#include "controls/editor/dialogs/FormSelection.h"
#include "controls/editor/dialogs/NewCampaignWave.h"
#include "controls/editor/dialogs/PropDialog.h"
#include "controls/editor/dialogs/TimeTypeLanguageDialog.h"
#include "store/tables/forms/KorvaneForms.h"
#include "store/tables/staff/KorvaneEmployee.h"
#include "store/tables/staff/KorvaneTimeTypeLanguageName.h"
#include "store/tables/staff/KorvaneUser.h"
#include "store/tables/system/KorvaneTableAdditionalFields.h"
#include "support/Driving.h"
#include "support/StoreTest.h"

namespace korvane {

namespace {

struct SmallDialogsTest : StoreTest
{
    TestWindow window;
};

TEST_F(SmallDialogsTest, AColumnIsStoredOnlyWithAPlainNameAndChangesOnlyOnceStored)
{
    using R = KorvaneTableAdditionalFields;
    const auto column = Add<R>({{&R::ColumnName, "neueSpalte"}, {&R::ColumnType, "VARCHAR"}});
    const Task<bool> shown = (new CustomColumnDialog(column))->ShowAsync();
    // The semicolon and the blanks make this name unfit, and the dialog stays open with a message
    // about the characters.
    Type("ColumnName", "x; DROP TABLE y");
    Click("btnSave");
    SaveScreenshot(WaitForDialog("Unterstriche"), "dialog-column");
    // RECORD consists of plain letters and is still turned down, as taken: a second check beside
    // the one on characters.
    Type("ColumnName", "RECORD");
    Click("btnSave");
    WaitForDialog("RECORD ist vergeben");

    // One write is refused, so this save fails after the name has passed the checks. The column
    // object must still say neueSpalte then, as it may change only once the store has accepted the
    // new name.
    server.Refuse(Nth(1, AnyWrite()));
    Type("ColumnName", "Ausweis");
    Click("btnSave");
    WaitForDialog("abgelehnt");
    EXPECT_EQ(column->ColumnName, "neueSpalte");

    // The dialog has survived the refusal with its input, so a second click stores Ausweis without
    // typing it again.
    Click("btnSave");
    EXPECT_TRUE(Await(shown));
    EXPECT_EQ(column->ColumnName, "Ausweis");
    EXPECT_EQ(Stored(column)->ColumnName, "Ausweis");
}

TEST_F(SmallDialogsTest, ATranslationTakesItsLanguageFromTheMenuAndIsStored)
{
    using R = KorvaneTimeTypeLanguageName;
    const auto translation = std::make_shared<R>();
    // The time type comes from the caller, the language from the menu and the name from the field.
    // Joined by the query below they read 3, en and Travel.
    translation->TimeTypeId = 3;
    const Task<bool> shown = (new TimeTypeLanguageDialog(translation))->ShowAsync();
    Click("listCodes");
    ChooseMenu("en");
    Fill("Name", "Travel");
    Click("btnSave");
    EXPECT_TRUE(Await(shown));
    EXPECT_EQ(server.Value("SELECT TimeTypeId || LanguageCode || Name FROM KorvaneTimeTypeLanguageName"), "3enTravel");
    EXPECT_EQ(translation->LanguageCode, "en");
}

TEST_F(SmallDialogsTest, SubFormsAreOfferedApartAndSeveralAtOnce)
{
    for (const auto& [name, isSubForm] : {std::pair{"Wartung", false}, {"Foto", true}, {"Material", true}})
        Add<KorvaneForms>({{&KorvaneForms::Name, name}, {&KorvaneForms::IsSubForm, isSubForm}});
    // With true only the sub forms are offered: Wartung is left out, and two of the three forms
    // remain.
    const auto shown = (new FormSelection(true))->ShowAsync();
    ClickRow("listView", "Foto");
    // The control key adds Material to the selection and keeps Foto in it, so two forms come back.
    ClickRow("listView", "Material", Qt::ControlModifier);
    EXPECT_EQ(RowsOf("listView").size(), 2);
    Click("btnOk");
    EXPECT_EQ(Await(shown)->size(), 2);
}

TEST_F(SmallDialogsTest, ANewWaveIsMadeOnlyWithAnEmployeeInChargeAndAPeriodThatDoesNotEndBeforeItBegins)
{
    const auto anna = Add<KorvaneEmployee>({{&KorvaneEmployee::FirstName, "Anna"}});
    auto* dialog = new NewCampaignWave("Frühjahr");
    const auto shown = dialog->ShowAsync();
    // The box for activities appears only once the one for responses is ticked.
    EXPECT_FALSE(FindVisible("checkboxActivity"));
    Click("checkboxResponse");
    EXPECT_TRUE(FindVisible("checkboxActivity"));

    // The due date lies 29 days before the start. The employee is missing as well, but the period
    // is reported first, and the dialog stays open.
    Type("dateStart/date", "30.12.2026");
    Type("dateDue/date", "1.12.2026");
    Click("btnOk");
    Settle();
    SaveScreenshot(&window, "dialog-wave-period");
    EXPECT_EQ(dialog->ShownError(), "„Anlegen“ wurde nicht ausgeführt. Fällig am: Der 01.12.2026 liegt vor dem Beginn, "
                                    "dem 30.12.2026.");
    EXPECT_TRUE(FindVisible("btnOk"));

    // A new date clears the message at once, without another click on the button.
    Type("dateDue/date", "1.4.2031");
    EXPECT_EQ(dialog->ShownError(), "");
    Click("btnOk");
    Settle();
    SaveScreenshot(&window, "dialog-wave-employee");
    EXPECT_EQ(dialog->ShownError(),
              "„Anlegen“ wurde nicht ausgeführt. Verantwortlich: Bitte wählen Sie, wer die Welle verantwortet.");
    EXPECT_TRUE(FindVisible("btnOk"));

    Click("textboxEmployee");
    Settle();
    // The list is led by the entry for none. Choosing Anna clears the message, as the date did
    // above.
    EXPECT_THAT(RowsOf("listview"), testing::ElementsAre("kein Mitarbeiter", "Anna"));
    ClickRow("listview", "Anna");
    EXPECT_EQ(dialog->ShownError(), "");
    SaveScreenshot(&window, "dialog-wave");
    Click("btnOk");
    const CampaignWaveInput wave = *Await(shown);
    EXPECT_EQ(wave.EmployeeId, anna->Id);
    EXPECT_EQ(wave.StartDate.Date(), LocalTime(2026, 12, 30));
    EXPECT_EQ(wave.DueDate.Date(), LocalTime(2031, 4, 1));
    EXPECT_TRUE(wave.CreateResponses);
}

TEST_F(SmallDialogsTest, ThePropertyGridFlipsToRawNamesAndNeverShowsSecrets)
{
    auto* grid = new PropertyGrid;
    grid->AddObject(Add<KorvaneUser>({{&KorvaneUser::UserName, "kim"}, {&KorvaneUser::Password, "geheim"}}));
    grid->ShowInSidePanel(&window);
    SaveScreenshot(&window, "property-grid");
    // The grid starts with captions in place of the field names, and a click on its title flips
    // them. The password's value must be missing in both views, so it is looked for before and
    // after the flip.
    EXPECT_FALSE(VisibleText(grid).contains("UserName:"));
    EXPECT_FALSE(VisibleText(grid).contains("geheim"));
    Click("textBlockTitle");
    EXPECT_TRUE(VisibleText(grid).contains("UserName:"));
    EXPECT_FALSE(VisibleText(grid).contains("geheim"));
    EXPECT_EQ(PropertyGrid::Pretty(LocalTime(2019, 3, 5, 14, 7)), "05.03.19 14:07");
    // An unset value, a null string and the empty time all read NULL, while a string that is empty
    // but not null stays empty.
    for (const AnyValue& nothing : {AnyValue(), AnyValue(QString()), AnyValue(LocalTime())})
        EXPECT_EQ(PropDialog::Pretty(nothing), "NULL");
    EXPECT_EQ(PropDialog::Pretty(QString("")), "");
}

} // namespace

} // namespace korvane
