/*
 * Checks how edits travel from an editor's inputs to the database when saves are quick, slow,
 * refused or in conflict, and how rights, captions and linked records behave around them. A test
 * opens a record, types into inputs addressed by column name, lets the saves settle and then
 * compares three places: the widget, the record in memory and the stored row. The fake server can
 * hold, delay or refuse chosen requests, which makes the order of events repeatable. Static state
 * such as custom columns, column rights and the company id has to be set before the editor that
 * reads it is built.
 */
#include "controls/editor/RecordEditor.h"

#include "controls/editor/CaptionLabel.h"
#include "controls/editor/EditorDialog.h"
#include "controls/editor/LinkShifter.h"
#include "controls/editor/RecordRegistry.h"
#include "store/tables/staff/KorvaneColumnRights.h"
#include "store/tables/staff/KorvaneCompany.h"
#include "store/tables/staff/KorvaneEmployee.h"
#include "store/tables/staff/KorvaneQualification.h"
#include "store/tables/staff/KorvaneQualification2Employee.h"
#include "store/tables/system/KorvaneCustomTextBlock.h"
#include "support/Driving.h"
#include "support/WidgetTests.h"
#include "ui/Buttons.h"
#include "ui/Inputs.h"

namespace korvane {

namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Employee = KorvaneEmployee;
using Link = KorvaneQualification2Employee;

// Puts many kinds of input on one tab and a link list on another, so that one editor serves nearly
// all the tests. The using declarations make members of the base class callable from the tests.
class SampleEditor : public EditorOf<Employee>
{
public:
    SampleEditor()
    {
        AddAction(InfoField(&R::InfoState, &R::InfoText).Input());
        AddTab("Stammdaten",
               Form{Section("Person"), Field(&R::FirstName), Field(&R::LastName),
                    Beside({Field(&R::Zip).Width(80), SuggestField(&R::City, "CITY")}), CompanyBox(&R::CompanyId),
                    Section("Einsatz"), Field(&R::employeeddate), Switch(&R::RejectLocked).Caption("Ablehnen gesperrt"),
                    ChoiceField(&R::StateName, {{"UNKNOWN", "unbekannt"}, {"PASSIV", "Passiv"}}).Caption("Status"),
                    FileField(&R::HomeForm).Caption("Startformular").With(ui::IconButton("open", "launch", "Öffnen")),
                    NotesField(&R::RestoreFile, 2).Caption("Notiz"), CustomRows()});
        AddTab("Qualifikationen",
               new LinkShifter(&Link::EmployeeId, &Link::QualificationId, LinkShifter::Rows<KorvaneQualification>()));
    }

    using RecordEditor::AllowCaptionEditing;
    using RecordEditor::SaveWith;
};

class RecordEditorTest : public EditorTest
{
public:
    RecordEditorTest()
    {
        // The custom columns have to be known twice: here to the program, and through ALTER TABLE
        // to the database. Both must happen before Anna is added, as her Shoe value is written at
        // once.
        Table::customTableDetails = {{"KorvaneEmployee", "Badge", "Ausweis", "VARCHAR", "", false, 0, 0},
                                     {"KorvaneEmployee", "Shoe", "Schuhgröße", "SYSTEM.INT32", "", false, 0, 1}};
        server.Sql("ALTER TABLE KorvaneEmployee ADD COLUMN Badge TEXT");
        server.Sql("ALTER TABLE KorvaneEmployee ADD COLUMN Shoe INTEGER");
        anna = Add<Employee>({{&Employee::FirstName, "Anna"}, {&Employee::LastName, "Berg"}, {"Shoe", 38}});
        bert = Add<Employee>({{&Employee::FirstName, "Bert"}, {&Employee::LastName, "Cordes"}});
    }

    // The default argument is evaluated anew for each call, so every Open without a second
    // argument gets a fresh editor.
    void Open(const TablePtr& record, SampleEditor* shown = new SampleEditor)
    {
        editor = shown;
        EditorTest::Open(editor, record);
    }

    QString Cell(const TablePtr& record, const QString& column)
    {
        // The column text goes into the query unchanged, so it may be an SQL expression, such as
        // "LastName || ' ' || Badge", as well as a custom column that has no member in the class.
        return server.Value(QString("SELECT %1 FROM KorvaneEmployee WHERE Id = %2").arg(column).arg(record->Id));
    }

    KorvaneEmployeePtr anna;
    KorvaneEmployeePtr bert;
    // Set by Open or by a test that builds the window itself; it stays null in the others.
    SampleEditor* editor = nullptr;
};

TEST_F(RecordEditorTest, ShowingAndTabbingThroughWritesNothing)
{
    Open(anna);
    Click("FirstName");
    for (int i = 0; i < 20; ++i)
        Press(Qt::Key_Tab);
    // Switching records and clearing the view both leave the current input, which must not count
    // as an edit either.
    editor->SetDataContext(bert);
    EXPECT_EQ(TextOf("LastName"), "Cordes");
    editor->ClearView();
    SettleSaves();
    EXPECT_THAT(server.Requests(AnyWrite()), IsEmpty());
}

TEST_F(RecordEditorTest, EveryKindOfInputSavesItsColumn)
{
    const auto company = Add<KorvaneCompany>({{&KorvaneCompany::Name, "Nordwind GmbH"}});
    Open(anna);
    // An emptied box is an edit like any other and is stored as an empty text.
    Fill("FirstName", "");
    Fill("Custom.Badge", "A-17");
    Fill("City", "Kiel");
    // Day and month need no leading zero and the year may have two digits: 5.3.19 is stored as 5
    // March 2019.
    Fill("employeeddate/date", "5.3.19");
    Fill("RestoreFile", "Nur vormittags");
    Click("RejectLocked");
    Choose("StateName", "Passiv");
    Click("CompanyId");
    ClickRow("listview", "Nordwind");
    Click("InfoState");
    Choose("comboBox", "rot");
    Type("infoText", "Neu im Team");
    // Escape closes the info input and still keeps its text, unlike in a plain text box, where it
    // takes back what was typed.
    Press(Qt::Key_Escape);
    SettleSaves();
    SaveScreenshot(editor, "editor-fields");

    const auto stored = Stored(anna);
    EXPECT_EQ(stored->FirstName, "");
    EXPECT_EQ(Cell(anna, "Badge"), "A-17");
    EXPECT_EQ(stored->employeeddate, LocalTime(2019, 3, 5));
    EXPECT_EQ(stored->RestoreFile, "Nur vormittags");
    EXPECT_TRUE(stored->RejectLocked);
    EXPECT_EQ(stored->StateName, "PASSIV");
    EXPECT_EQ(stored->CompanyId, company->Id);
    EXPECT_EQ(stored->InfoState, 3);
    EXPECT_EQ(stored->InfoText, "Neu im Team");
    // The column stores the company's id, while the box shows its name.
    EXPECT_EQ(TextOf("CompanyId"), "Nordwind GmbH");
    // Kiel was typed freely, and saving it has added it to the suggestions for City.
    EXPECT_EQ(Table::GetListOfValues("CITY").size(), 1);

    Click("CompanyId/btnClear");
    SettleSaves();
    EXPECT_EQ(Stored(anna)->CompanyId, 0);
}

TEST_F(RecordEditorTest, ADateThatCannotBeReadStaysRefusedWhileOtherInputsSaveUntilItIsMended)
{
    Open(anna);
    // Looks the input up on every call, so it gives the present state; an empty text means that
    // the date is accepted.
    const auto refused = [] { return ui::RefusalOf(Find("employeeddate/date")); };
    Fill("employeeddate/date", "32.13.2027");
    Fill("LastName", "Burg");
    SettleSaves();
    EXPECT_EQ(TextOf("employeeddate/date"), "32.13.2027");
    EXPECT_THAT(refused().toStdString(), HasSubstr("ist kein Datum"));
    EXPECT_EQ(Stored(anna)->LastName, "Burg");
    // The unreadable date holds back only its own column: LastName went through in the same round.
    EXPECT_FALSE(Stored(anna)->employeeddate.IsSet());

    Fill("employeeddate/date", "5.3.2019");
    SettleSaves();
    EXPECT_EQ(refused(), "");
    EXPECT_EQ(Stored(anna)->employeeddate, LocalTime(2019, 3, 5));
    // Another record shows its own date, not the text that could not be read for the one before.
    Fill("employeeddate/date", "32.13.2027");
    editor->SetDataContext(bert);
    // Bert has no date. Both the text and its refusal belong to Anna's record and must not stay in
    // the box when he is shown.
    EXPECT_EQ(TextOf("employeeddate/date"), "");
    EXPECT_EQ(refused(), "");
    SettleSaves();
    EXPECT_EQ(Stored(anna)->employeeddate, LocalTime(2019, 3, 5));
}

TEST_F(RecordEditorTest, SteppingThroughRecordsOnASlowServerKeepsEachEditWithItsRecord)
{
    Open(anna);
    // The first write is answered after 500 ms and the second after 150 ms. Saves sent side by
    // side could finish in the wrong order and leave an older round in the database.
    server.Delay(Nth(1, AnyWrite()), 500ms);
    server.Delay(Nth(2, AnyWrite()), 150ms);
    for (const QString round : {"1", "2", "3"}) {
        for (const auto& employee : {anna, bert}) {
            editor->SetDataContext(employee);
            Fill("LastName", employee->FirstName + round);
            // The badge is typed but not left, so it is the next SetDataContext that has to save
            // it, and to the record shown before, not to the new one.
            Type("Custom.Badge", employee->FirstName + "-" + round);
        }
    }
    // Bert is shown last. Destroying the window with the date still being typed must save it for
    // him, not for Anna.
    Type("employeeddate/date", "1.2.2020");
    window.reset();
    SettleSaves();

    EXPECT_EQ(Cell(anna, "LastName || ' ' || Badge"), "Anna3 Anna-3");
    EXPECT_EQ(Cell(bert, "LastName || ' ' || Badge"), "Bert3 Bert-3");
    EXPECT_EQ(Stored(bert)->employeeddate, LocalTime(2020, 2, 1));
    EXPECT_FALSE(Stored(anna)->employeeddate.IsSet());
}

TEST_F(RecordEditorTest, ChangesDuringASaveFollowItInOneRequestAndSurviveARereading)
{
    Open(anna);
    server.Hold(AnyWrite());
    Fill("FirstName", "Anne");
    Fill("LastName", "Burg");
    Fill("Zip", "24103");
    // This box is not left, so its text belongs to no save yet.
    Type("Custom.Badge", "half typ");
    const Task<bool> reread = RecordSaver::ReGet(anna);
    // One held request although three boxes were left: the next save waits until the first is
    // answered.
    ASSERT_TRUE(Eventually([&] { return server.HeldCount() == 1; }));
    server.Release();
    Await(reread);

    // The first request carries FirstName, the second LastName and Zip together. The rereading
    // waits for both, or it would bring back the old values.
    EXPECT_EQ(server.Requests(AnyWrite()).size(), 2);
    EXPECT_EQ(Cell(anna, "FirstName || LastName || Zip"), "AnneBurg24103");
    EXPECT_EQ(TextOf("Custom.Badge"), "half typ");
    // The rereading kept the unfinished text; Escape now returns to the record's own value, which
    // is still empty.
    Press(Qt::Key_Escape);
    EXPECT_EQ(TextOf("Custom.Badge"), "");
}

TEST_F(RecordEditorTest, ARefusedSaveIsReportedOnceAndCanBeRepeatedEvenAfterLookingElsewhere)
{
    ReportedErrors errors;
    Open(anna);
    QSignalSpy refreshed(editor, &RecordEditor::RefreshCurrent);
    server.Refuse(AnyWrite());
    Fill("LastName", "Burg");
    SettleSaves();
    // The message names the record with its new last name, so the refused edit is kept in memory
    // although the row still says Berg.
    EXPECT_THAT(errors.messages, ElementsAre(testing::Property(&QString::toStdString, HasSubstr("Anna Burg"))));
    EXPECT_EQ(refreshed.count(), 0);

    editor->SetDataContext(bert);
    // The offer to repeat belongs to the refused record and goes away while another one is shown.
    EXPECT_FALSE(FindVisible("btnSaveAgain"));
    // A rereading must not replace the refused edit with the stored value.
    Await(RecordSaver::ReGet(anna));
    editor->SetDataContext(anna);
    EXPECT_EQ(TextOf("LastName"), "Burg");
    SaveScreenshot(editor, "editor-refused");

    // While the save is repeated, its progress alone is shown.
    server.Behave();
    server.Hold(AnyWrite());
    Click("btnSaveAgain");
    ASSERT_TRUE(Eventually([&] { return server.HeldCount() == 1; }));
    EXPECT_FALSE(FindVisible("btnSaveAgain"));
    EXPECT_EQ(TextOf("editorState"), "Wird gespeichert …");
    server.Release();
    SettleSaves();
    EXPECT_EQ(Stored(anna)->LastName, "Burg");
    // The signal comes only with a save that succeeded, so the refused one has not added to the
    // count.
    EXPECT_EQ(refreshed.count(), 1);
    EXPECT_FALSE(FindVisible("btnSaveAgain"));
}

TEST_F(RecordEditorTest, ARefusedEditIsSentAgainAtTheNextLeaveOrPickWithoutBeingTypedAgain)
{
    ReportedErrors errors;
    // Passiv is stored beforehand, so choosing it below changes nothing by itself. What gets sent
    // is then the refused last name.
    anna->StateName = "PASSIV";
    Await(anna->Save());
    Open(anna);
    const std::pair<const char*, std::function<void()>> triggers[] = {
        {"leaving the same box", [] { Click("LastName"), Press(Qt::Key_Tab); }},
        {"Enter in the same box", [] { Click("LastName"), Press(Qt::Key_Return); }},
        {"leaving another box", [] { Click("FirstName"), Press(Qt::Key_Tab); }},
        {"picking the entry that is shown",
         [this] {
             Choose("StateName", "Passiv");
             // The drop-down has taken the keyboard from the window.
             window->activateWindow();
         }},
    };
    int round = 0;
    for (const auto& [trigger, leave] : triggers) {
        const QString typed = QString("Burg %1").arg(++round);
        // Only the first write of each round is refused; the one caused by the trigger goes
        // through.
        server.Refuse(Nth(1, AnyWrite()));
        Fill("LastName", typed);
        SettleSaves();
        // Makes sure that the refusal took effect. Otherwise the check after the trigger would
        // pass without any repetition.
        ASSERT_NE(Stored(anna)->LastName, typed) << trigger;
        leave();
        SettleSaves();
        EXPECT_EQ(Stored(anna)->LastName, typed) << trigger;
    }
    // One message for each round: the refusal is reported, the repetition is silent.
    EXPECT_EQ(errors.messages.size(), std::size(triggers));

    // Once stored, leaving sends nothing.
    server.ClearRequests();
    Click("LastName");
    Press(Qt::Key_Tab);
    SettleSaves();
    EXPECT_THAT(server.Requests(AnyWrite()), IsEmpty());
}

TEST_F(RecordEditorTest, AConflictIsToldAndShowsTheColleaguesValues)
{
    Open(anna);
    // A Modified date far in the future makes the row newer than the one the editor has read,
    // which the save then notices.
    server.Sql("UPDATE KorvaneEmployee SET FirstName = 'Anja', Modified = '2099-01-01 00:00:00', ModifiedBy = 'kim'");
    Fill("LastName", "Burg");
    EXPECT_THAT(AnswerMessage().toStdString(), HasSubstr("anderen Benutzer"));
    SettleSaves();
    EXPECT_EQ(TextOf("FirstName"), "Anja");
    // The user's own "Burg" is given up for the stored value, so there is nothing left to send
    // again.
    EXPECT_EQ(TextOf("LastName"), "Berg");
    EXPECT_FALSE(FindVisible("btnSaveAgain"));
}

TEST_F(RecordEditorTest, AnExplicitEditorWritesOnlyOnOkAndCancelRestoresTheRecord)
{
    window.emplace();
    // Cancel comes first: it must put the record in memory back to Anna Berg, which is where the
    // round with OK starts.
    for (const bool confirm : {false, true}) {
        auto* explicitEditor = new SampleEditor;
        explicitEditor->SetSaveExplicit(true);
        explicitEditor->SetDataContext(anna);
        const Task<bool> shown = (new EditorDialog(explicitEditor))->ShowAsync();
        Fill("LastName", "Burg");
        Type("FirstName", "Anne");
        SettleSaves();
        SaveScreenshot(explicitEditor, "editor-dialog");
        // Leaving LastName would save it in an ordinary editor; here nothing may reach the
        // database before OK.
        EXPECT_EQ(Stored(anna)->LastName, "Berg");
        Click(confirm ? "btnOk" : "btnAbort");
        EXPECT_EQ(Await(shown), confirm);
        EXPECT_EQ(anna->FullName(), confirm ? "Anne Burg" : "Anna Berg");
        EXPECT_EQ(Stored(anna)->FullName(), anna->FullName());
    }
}

TEST_F(RecordEditorTest, ColumnRightsHideAndLockEveryKindOfInputBeforeAnythingIsShown)
{
    using Rights = KorvaneColumnRights;
    Generell::RoleId = 7;
    // Right 0 hides an input and 1 locks it. LastName has two rows for role 7, and the later one
    // with 2 must not lift the 0. The row for role 8 does not concern this user, so FirstName
    // stays visible.
    for (const auto& [role, column, right] : {std::tuple{7, "LastName", 0},
                                              {7, "LastName", 2},
                                              {7, "Zip", 0},
                                              {7, "HomeForm", 0},
                                              {7, "CompanyId", 1},
                                              {7, "RejectLocked", 1},
                                              {8, "FirstName", 0}}) {
        Add<Rights>({{&Rights::RoleId, role},
                     {&Rights::TableName, "KorvaneEmployee"},
                     {&Rights::ColumnName, column},
                     {&Rights::ColumnRight, right}});
    }
    // Drops rights that were read earlier, so that the new rows are queried and the query can be
    // held.
    Table::columnRights.reset();
    server.Hold(Command("QUERY", "KorvaneColumnRights"));
    window.emplace(editor = new SampleEditor);
    editor->SetDataContext(anna);
    ASSERT_TRUE(Eventually([&] { return server.HeldCount() == 1; }));
    // Until the rights have arrived, the column stays out of sight rather than showing for a
    // moment.
    EXPECT_FALSE(FindVisible("LastName"));
    server.Release();

    EXPECT_EQ(TextOf("FirstName"), "Anna");
    // The title leaves out the hidden last name too; it would otherwise give the value away.
    EXPECT_EQ(TextOf("editorTitle"), "Anna");
    // The captions go with their inputs, and so does the "open" button attached to HomeForm.
    for (const char* hidden : {"LastName", "captionLastName", "Zip", "captionZip", "HomeForm", "open"})
        EXPECT_FALSE(FindVisible(hidden)) << hidden;
    for (const char* locked : {"CompanyId", "RejectLocked"})
        EXPECT_FALSE(FindVisible(locked)->isEnabled()) << locked;
}

TEST_F(RecordEditorTest, AdministratorsRenameACaptionForTheirCompany)
{
    auto* customisable = new SampleEditor;
    customisable->AllowCaptionEditing();
    Open(anna, customisable);
    const QString original = TextOf("captionLastName");

    Click(Find("captionLastName"), {}, Qt::RightButton);
    Type("textboxCaption", "Familienname");
    SaveScreenshot(editor, "editor-caption");
    {
        ReportedErrors errors;
        // Only the first attempt fails. The caption stays as it was and the dialog stays open with
        // its text, so the second click on btnAccept needs no new typing.
        server.Refuse(Nth(1, AnyWrite()));
        Click("btnAccept");
        ASSERT_TRUE(Eventually([&] { return !errors.messages.isEmpty(); }));
        EXPECT_EQ(TextOf("captionLastName"), original);
    }
    Click("btnAccept");
    EXPECT_TRUE(Eventually([] { return TextOf("captionLastName") == "Familienname"; }));
    EXPECT_EQ(server.Value("SELECT SenderDataContext FROM KorvaneCustomTextBlock"),
              "korvaneManager.korTable.KorvaneEmployee");

    Click(Find("captionLastName"), {}, Qt::RightButton);
    Click("btnDelete");
    EXPECT_TRUE(Eventually([&] { return TextOf("captionLastName") == original; }));
    // Deleting removes the stored row instead of saving the original caption as another text.
    EXPECT_THAT(All<KorvaneCustomTextBlock>(), IsEmpty());
}

TEST_F(RecordEditorTest, ACaptionLabelRegistersItselfOncePerCompany)
{
    CaptionLabel::ClearCache();
    // Six labels are built, two for each pass, but only two rows may result: one for company 1,
    // whose second turn must find the first registration, and one for company 2.
    for (const int company : {1, 2, 1}) {
        Generell::CompanyId = company;
        const auto label = [] { return new CaptionLabel("Ort", "City", Employee::StaticInfo()); };
        const TestWindow labels(ui::Row{label(), label()}.ToWidget());
        Settle();
    }
    EXPECT_EQ(server.Value("SELECT group_concat(CompanyId || OriginalValue) FROM KorvaneCustomTextBlock"), "1Ort,2Ort");
}

TEST_F(RecordEditorTest, LinksLoadWhenTheirTabIsShownAndMovesAreStoredInOrder)
{
    const auto gas = Add<KorvaneQualification>({{&KorvaneQualification::Name, "Gas"}});
    Add<KorvaneQualification>({{&KorvaneQualification::Name, "Strom"}});
    // The same link is stored twice on purpose: taking Gas away must delete both rows.
    for (int copy = 0; copy < 2; ++copy)
        Add<Link>({{&Link::EmployeeId, anna->Id}, {&Link::QualificationId, gas->Id}});
    Open(bert);
    editor->SetDataContext(anna);
    Settle();
    // The tab has not been shown yet, so neither record has caused a query for links.
    EXPECT_THAT(server.Requests(Command("QUERY", Link::StaticInfo().Name())), IsEmpty());

    // Anna's links arrive after Bert's.
    server.Hold(Nth(1, Command("QUERY", Link::StaticInfo().Name())));
    Choose("flieView", "Qualifikationen");
    ASSERT_TRUE(Eventually([&] { return server.HeldCount() == 1; }));
    editor->SetDataContext(bert);
    ASSERT_TRUE(Eventually([] { return RowsOf("listboxLeft").size() == 2; }));
    server.Release();
    Settle();
    // Anna's answer arrives while Bert is shown and must not fill his list.
    EXPECT_THAT(RowsOf("listboxRight"), IsEmpty());

    editor->SetDataContext(anna);
    // The slow insert gives the removal of Strom a chance to overtake it. If the two were not sent
    // in order, the link would be left behind.
    server.Delay(Command("INSERT"), 200ms);
    DoubleClickRow("listboxRight", "Gas");
    DoubleClickRow("listboxLeft", "Strom");
    SaveScreenshot(editor, "editor-links");
    DoubleClickRow("listboxRight", "Strom");
    Settle();
    EXPECT_THAT(All<Link>(), IsEmpty());

    ReportedErrors errors;
    server.Behave();
    server.Refuse(AnyWrite());
    DoubleClickRow("listboxLeft", "Gas");
    Settle();
    EXPECT_EQ(errors.messages.size(), 1);
    // The refused move is taken back, so the list shows what is stored.
    EXPECT_THAT(RowsOf("listboxRight"), IsEmpty());
}

TEST_F(RecordEditorTest, TheRegistryOpensARecordByItsTableAndId)
{
    window.emplace();
    RecordRegistry::RegisterEditor<SampleEditor>();
    const Task<> opened = RecordRegistry::OpenInDialog("KorvaneEmployee", anna->Id);
    EXPECT_EQ(TextOf("Custom.Shoe"), "38");
    // The text is typed but not left; closing the dialog has to save it.
    Type("LastName", "Burg");
    Click("btnClose");
    Await(opened);
    EXPECT_EQ(Stored(anna)->LastName, "Burg");

    // No record has this id, so a message takes the place of the editor. The task is detached
    // because the message is answered while it is still running.
    Detach(RecordRegistry::OpenInDialog("KorvaneEmployee", 4711));
    EXPECT_THAT(AnswerMessage().toStdString(), HasSubstr("nicht mehr vorhanden"));
}

} // namespace

} // namespace korvane
