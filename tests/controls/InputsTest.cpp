/*
 * Drives the input widgets with simulated keys and clicks and checks the text they show, the value
 * they hold, their focus and their "invalid" property. Most tests build one widget, put it into
 * InputWindow and reach it or its parts by object name, such as "input" or "start/time"; the
 * dialog test uses several inputs at once. Text is typed first and then taken by Tab, a click
 * elsewhere, Enter or an explicit Finish, and the expected result depends on which of these is
 * used. Tables of cases pair typed text with the outcome, so a new rule usually means a new row.
 */
#include "ui/Inputs.h"
#include "controls/editor/CustomFields.h"
#include "controls/inputs/KorDateTime3.h"
#include "controls/inputs/KorDouble.h"
#include "controls/inputs/KorInfo.h"
#include "controls/inputs/KorInput.h"
#include "controls/inputs/KorRichEditBox.h"
#include "controls/inputs/KorTextBox.h"
#include "controls/inputs/SelectBoxString.h"
#include "controls/inputs/TimeTextBox.h"
#include "store/tables/system/KorvaneListOfValues.h"
#include "support/Driving.h"
#include "ui/DateInput.h"
#include "ui/Dialog.h"
#include "ui/FormPanel.h"
#include "ui/Icons.h"
#include "ui/Labels.h"
#include "ui/TimeInput.h"
#include "ui/TypedInput.h"

#include <QGridLayout>

namespace korvane {

namespace {

/// The input under test, named "input", and somewhere for the focus to go.
struct InputWindow : TestWindow
{
    explicit InputWindow(QWidget* input)
        : TestWindow(ui::Column{ui::Named("input", input), ui::LineEdit("next"), ui::Stretch()}.Margins(16).ToWidget())
    {}
};

TEST(Inputs, KorInputFiltersKeystrokesAndTidiesTimes)
{
    using enum KorInput::ValueTypeEnum;
    // Filtering and tidying are both judged by the final text. For DOUBLE, "1,5.5." loses its
    // comma and its second period and leaves "15.5". For TIME, an hour above 24 becomes 00 and a
    // minute above 59 becomes 00, while 24:30 is kept.
    for (const auto& [type, typed, kept] : {std::tuple{INTEGER, "a1b", "1b"},
                                            {DOUBLE, "1,5.5.", "15.5"},
                                            {PHONE, "+4+", "4+"},
                                            {TIME, ":30", "00:30"},
                                            {TIME, "25:10", "00:10"},
                                            {TIME, "24:30", "24:30"},
                                            {TIME, "23:75", "23:00"},
                                            {TIME, "7:5:3", "07:00"}}) {
        auto* input = new KorInput(type);
        const InputWindow window(input);
        // keyClicks sends its keys straight to the widget, so the click is what gives it the focus
        // that Tab then takes away.
        Click("input");
        QTest::keyClicks(input, typed);
        Press(Qt::Key_Tab);
        EXPECT_EQ(input->text(), kept) << typed;
    }
}

TEST(Inputs, TimeTextBoxReadsBothFormsAndHoldsOnToBadInput)
{
    auto* box = new TimeTextBox(15);
    const InputWindow window(box);
    // A comma counts hundredths of an hour: "1,50" is 1.5 × 60 = 90 minutes and "0,10" is 6. A
    // colon separates hours and minutes, so "0:10" is 10. "1,5", with one digit after the comma,
    // is refused, as is an hour count too large for a 32-bit integer.
    for (const auto& [typed, minutes, letsGo] : {std::tuple{"1,50", 90, true},
                                                 {",75", 45, true},
                                                 {":30", 30, true},
                                                 {"0,10", 6, true},
                                                 {"0:10", 10, false},
                                                 {"1,5", 60, false},
                                                 {"1.50", 60, false},
                                                 {"99999999999:00", 60, false}}) {
        // Starting each row from 60 makes a refusal visible: no readable row yields 60, so 60
        // afterwards means that the old value was kept.
        box->SetMinutes(60);
        Type("input", typed);
        Press(Qt::Key_Tab);
        EXPECT_EQ(box->Minutes(), minutes) << typed;
        EXPECT_EQ(box->hasFocus(), !letsGo) << typed;
    }
}

TEST(Inputs, TimeTextBoxKeepsWhatItCannotReadWhenAClickLeavesIt)
{
    auto* box = new TimeTextBox;
    const InputWindow window(box);
    box->SetMinutes(60);
    // The spy starts after SetMinutes, so it can hold nothing but signals from the typing and
    // leaving that follow.
    const QSignalSpy changed(box, &TimeTextBox::DataChanged);
    Type("input", "1.50");
    // Unlike Tab, a click does move the focus away. The unreadable text then has to stay visible
    // and marked, because the value behind it is still the old 60 minutes.
    Click("next");
    EXPECT_EQ(TextOf("input"), "1.50");
    EXPECT_TRUE(box->property("invalid").toBool());
    EXPECT_FALSE(box->Finish());
    EXPECT_EQ(box->Minutes(), 60);
    EXPECT_TRUE(changed.isEmpty());
    // Typing readable text clears the mark at once, before Finish takes the value.
    Type("input", "1,50");
    EXPECT_FALSE(box->property("invalid").toBool());
    EXPECT_TRUE(box->Finish());
    EXPECT_EQ(box->Minutes(), 90);
}

TEST(Inputs, EnterOnWhatCannotBeReadKeepsTheDialogAndSaysWhichInputStoppedIt)
{
    TestWindow window;
    auto* dialog = new Dialog("Termin");
    dialog->SetBody(new FormPanel{
        {"Fällig am", ui::DateEdit("date")}, {"Uhrzeit", ui::TimeEdit("time")}, {"Dauer", new TimeTextBox(15)}});
    // TimeTextBox gets its name here, while the date and time inputs get theirs from their factory
    // calls. Find and Type need one for each of the three.
    dialog->findChild<TimeTextBox*>()->setObjectName("duration");
    dialog->AddOkCancel("Übernehmen");
    // The task stays pending through all refused attempts and is awaited at the end, which shows
    // that the same dialog can still be accepted after them.
    const Task<bool> accepted = dialog->ShowAsync();
    // Each row gives the input, a text it must refuse, the message and a text that mends it. The
    // message starts with the caption from the form, which tells the user where to look. 31.11.
    // fails because November has 30 days. The last mend, "0:10", is readable but below the 15
    // minutes given to the box, and the step after the loop relies on that.
    for (const auto& [input, typed, said, mended] :
         {std::tuple{"date", "31.11.2026", "Fällig am: „31.11.2026“ ist kein Datum. Bitte als TT.MM.JJJJ eingeben.",
                     "30.11.2026"},
          {"time", "25:70", "Uhrzeit: „25:70“ ist keine Uhrzeit. Bitte als HH:MM eingeben.", "9:30"},
          {"duration", "1.50", "Dauer: „1.50“ ist keine Dauer. Bitte als 1:30 oder 1,50 eingeben.", "0:10"}}) {
        Type(input, typed);
        Press(Qt::Key_Return);
        ASSERT_TRUE(dialog->IsOpen()) << input;
        EXPECT_TRUE(Find(input)->hasFocus()) << input;
        EXPECT_EQ(dialog->ShownError(), QString("„Übernehmen“ wurde nicht ausgeführt. ") + said);
        // Typing alone must remove the message; Enter is not pressed again until the next row.
        Type(input, mended);
        EXPECT_EQ(dialog->ShownError(), "") << input;
    }
    // A duration below the least only keeps the focus; a text that can be read goes on as Enter to OK.
    Press(Qt::Key_Return);
    EXPECT_TRUE(dialog->IsOpen());
    EXPECT_TRUE(Find("duration")->hasFocus());
    Type("duration", "0:30");
    Press(Qt::Key_Return);
    EXPECT_TRUE(Await(accepted));
}

TEST(Inputs, KorDoubleTakesHundredthsAndCanBeCorrectedOutOfRange)
{
    auto* box = new KorDouble(0, 20);
    const InputWindow window(box);
    Click("input");
    // Selecting everything lets the typed keys replace whatever the box shows at the start.
    box->selectAll();
    // The x is dropped, and so is the last 9. The digits are read as hundredths, so "12509" stands
    // for 125,09, which is above 20 but still accepted while typing. Backspace leaves "1250",
    // which becomes 12,50 on leaving.
    QTest::keyClicks(box, "12x5099");
    EXPECT_EQ(box->text(), "12509");
    Press(Qt::Key_Backspace);
    Press(Qt::Key_Tab);
    EXPECT_EQ(box->text(), "12,50");
    EXPECT_EQ(box->DblValue(), 12.5);
}

TEST(Inputs, KorTextBoxCyclesThroughItsSuggestions)
{
    // The suggestions are put into the table before the text box for "ANREDE" is created and used.
    // Their order matters, since the key presses below step through it.
    for (const char* value : {"Herr", "Frau"}) {
        const auto entry = Table::korvaneListOfValues.emplace_back(std::make_shared<KorvaneListOfValues>());
        entry->Area = "ANREDE";
        entry->LanguageCode = "de";
        entry->Value = value;
    }
    const InputWindow window(new KorTextBox("ANREDE"));
    Click("input");
    // From the empty box, Up goes to the last entry, "Frau". Down wraps round to "Herr", and Up
    // wraps back to "Frau".
    for (const auto& [key, text] : {std::pair{Qt::Key_Up, "Frau"}, {Qt::Key_Down, "Herr"}, {Qt::Key_Up, "Frau"}}) {
        Press(key);
        EXPECT_EQ(TextOf("input"), text);
    }
}

TEST(Inputs, APeriodKeepsItsOrderHoweverAnEndIsMoved)
{
    auto* period = new KorDateTime3;
    const InputWindow window(period);
    period->SetPeriod({2019, 3, 5, 10}, {2019, 3, 5, 12});
    // A start of 13:00 passes the end of 12:00, so the end is pulled along to 13:00 and the period
    // has no length.
    Fill("start/time", "13");
    EXPECT_EQ(period->EndDateTime(), LocalTime(2019, 3, 5, 13));
    // The end keeps its 13:00 and moves to 1 March, ahead of the start, so this time the start
    // follows. The end that the user moves wins, and the other one gives way.
    Fill("end/date", "1.3.19");
    EXPECT_EQ(period->StartDateTime(), LocalTime(2019, 3, 1, 13));
    // A date that does not exist is refused where it stands, and the period stays.
    Fill("end/date", "31.2.19");
    EXPECT_EQ(TextOf("end/date"), "31.2.19");
    EXPECT_TRUE(Find("end/date")->property("invalid").toBool());
    EXPECT_EQ(period->EndDateTime(), LocalTime(2019, 3, 1, 13));
    Fill("end/time", "25:00");
    EXPECT_EQ(TextOf("end/time"), "25:00");
    EXPECT_TRUE(Find("end/time")->property("invalid").toBool());
    EXPECT_EQ(period->EndDateTime(), LocalTime(2019, 3, 1, 13));
    // The time box still shows the refused "25:00", so the new date is joined with the last
    // accepted time, 13:00.
    Fill("end/date", "6.3.19");
    EXPECT_EQ(period->EndDateTime(), LocalTime(2019, 3, 6, 13));
    EXPECT_FALSE(Find("end/date")->property("invalid").toBool());
    // A right click replaces the start with a later date. The check asks just for a year after
    // 2019, and the end has to follow as before.
    Click(Find("start/date"), {}, Qt::RightButton);
    EXPECT_GT(period->StartDateTime().Year(), 2019);
    EXPECT_EQ(period->EndDateTime(), period->StartDateTime());
    // A start before 2010 is shown as 01.01.2010, yet StartDateTime still returns the 1900 value:
    // the limit affects the display and not the data. Leaving out the end empties its date box.
    period->SetPeriod({1900, 1, 1, 9});
    EXPECT_EQ(TextOf("start/date"), "01.01.2010");
    EXPECT_EQ(period->StartDateTime(), LocalTime(1900, 1, 1, 9));
    EXPECT_EQ(TextOf("end/date"), "");
    Click("start/btnCalendar");
    SaveScreenshot(period, "input-calendar");
}

TEST(Inputs, ADateTimePickerStaysSetAndAboveItsMinimum)
{
    auto* picker = new DateTimePicker;
    const InputWindow window(picker);
    picker->SetValue({2019, 3, 5, 7});
    picker->SetMinValue(LocalTime(2019, 3, 1, 8));
    // 28 February lies below the minimum, so the value rises to 1 March 8:00. Emptying the date
    // afterwards does not unset it.
    Fill("input/date", "28.2.2019");
    Fill("input/date", "");
    EXPECT_EQ(picker->Value(), LocalTime(2019, 3, 1, 8));
    // A command that takes what is typed first finds the emptied date refused, and then the time.
    EXPECT_FALSE(TypedInput::FinishAll(picker));
    EXPECT_TRUE(Find("input/date")->hasFocus());
    // Escape drops the refused entry and shows the date of the held value again, which leaves the
    // time as the next thing that can fail.
    Press(Qt::Key_Escape);
    EXPECT_EQ(TextOf("input/date"), "01.03.2019");
    Type("input/time", "8:75");
    EXPECT_FALSE(TypedInput::FinishAll(picker));
    EXPECT_TRUE(Find("input/time")->hasFocus());
    EXPECT_EQ(picker->Value(), LocalTime(2019, 3, 1, 8));
    // Nothing leaves the time box here, so it is FinishAll that turns the typed text into the
    // value.
    Type("input/time", "9:15");
    EXPECT_TRUE(TypedInput::FinishAll(picker));
    EXPECT_EQ(picker->Value(), LocalTime(2019, 3, 1, 9, 15));
}

TEST(Inputs, SelectBoxStringYieldsTheHeaderAndClearsItsValue)
{
    auto* box = new SelectBoxString;
    const InputWindow window(box);
    // "A" has no header and is listed by its value; "B" is listed, and returned by Text, as "Bee".
    box->SetMenuItems({{.Value = "A"}, {.Value = "B", .Header = "Bee"}});
    QSignalSpy changed(box, &SelectBoxString::Changed);
    Click("input");
    EXPECT_THAT(RowsOf("listview"), testing::ElementsAre("A", "Bee"));
    SaveScreenshot(box, "input-picklist");
    ClickRow("listview", "Bee");
    EXPECT_EQ(box->Text(), "Bee");
    Press(Qt::Key_X);
    EXPECT_EQ(box->Text(), "Bee");
    Press(Qt::Key_Delete);
    EXPECT_EQ(box->Text(), "");
    // One change comes from the choice and one from Delete. The X in between alters nothing and
    // must not signal.
    EXPECT_EQ(changed.count(), 2);
}

TEST(Inputs, KorInfoColoursItsStateAndTellsOnceWhenItsFlyoutCloses)
{
    auto* info = new KorInfo;
    const InputWindow window(info);
    // The colour is judged by comparing rendered pixels with a freshly made icon, so both sides
    // need the same size.
    const auto marked = [&](const QColor& color) {
        return info->icon().pixmap(22).toImage() == ui::Icon("info", color).pixmap(22).toImage();
    };
    info->SetInfo(7, {});
    EXPECT_TRUE(marked(theme::TextDisabled));
    info->SetInfo(2, "Rückruf");
    EXPECT_TRUE(marked(theme::Accent));

    // Created after the SetInfo calls, so it counts just what happens in the flyout.
    QSignalSpy changed(info, &KorInfo::Changed);
    Click("input");
    EXPECT_EQ(TextOf("comboBox"), "blau");
    Choose("comboBox", "rot");
    EXPECT_EQ(info->InfoState(), 3);
    EXPECT_TRUE(marked(theme::Danger));
    Type("infoText", "erledigt");
    // The state is already 3, but listeners are told on closing, so that two edits make one
    // signal.
    EXPECT_EQ(changed.count(), 0);
    info->CloseFlyout();
    SettleWidgets();
    EXPECT_EQ(info->InfoText(), "erledigt");
    EXPECT_EQ(changed.count(), 1);
}

TEST(Inputs, KorRichEditBoxFormatsTheSelectionAndGivesPlainText)
{
    auto* box = new KorRichEditBox;
    const InputWindow window(box);
    box->SetText("halb fett");
    auto* editor = Find<QTextEdit>("input/editor");
    QTextCursor cursor = editor->textCursor();
    // Position 5 is the "f" of "halb fett", so the selection covers "fett". The cursor is a copy,
    // and the editor sees the selection after setTextCursor.
    cursor.setPosition(5);
    cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    editor->setTextCursor(cursor);
    Click("input/BoldButton");
    // charFormat describes the character before the cursor, so position 7 looks at the "e" inside
    // "fett".
    cursor.setPosition(7);
    EXPECT_EQ(cursor.charFormat().fontWeight(), QFont::Bold);
    EXPECT_EQ(box->Text(), "halb fett");
}

TEST(Inputs, UserDefinedColumnsSitAtTheRowsAndColumnsOfTheirDefinitions)
{
    struct Case
    {
        std::vector<std::pair<int, int>> places; ///< Row and logical column of the columns A, B, C …
        int rows;
        std::vector<std::pair<int, int>> inputsAt; ///< Row and grid column of each one's input.
    };
    const Case cases[] = {
        // Three rows: the last row and one more; a caption column and an input column per logical column.
        {{{0, 0}, {2, 1}}, 3, {{0, 1}, {2, 3}}},
        // All on row 0: as many rows as columns, and one more.
        {{{0, 0}, {0, 1}, {0, 2}}, 4, {{0, 1}, {0, 3}, {0, 5}}},
        // On one place, a column would hide the one before it: it takes the next free row, and the grid grows.
        {{{0, 0}, {0, 0}, {1, 0}}, 3, {{0, 1}, {1, 1}, {2, 1}}},
    };
    for (const Case& test : cases) {
        std::vector<CustomField> fields;
        // The name is built from the size before the push, which gives A, B, C in order.
        for (const auto& [row, column] : test.places)
            fields.push_back({.FieldRow = row,
                              .FieldColumn = column,
                              .FieldName = QString(QChar(char16_t(u'A' + fields.size()))),
                              .FieldType = "VARCHAR"});
        auto* grid = new CustomFields(CustomFields::Arrangement::TypedGrid);
        grid->Initialize(fields);
        const InputWindow window(grid);
        // The grid is reached through the parent of A's input, so each case needs a first column
        // named A.
        auto* layout = qobject_cast<QGridLayout*>(Find("input/A")->parentWidget()->layout());
        ASSERT_TRUE(layout);
        EXPECT_EQ(layout->rowCount(), test.rows);
        const int logicalColumns =
            std::ranges::max(test.places, {}, [](const auto& place) { return place.second; }).second + 1;
        for (int column = 0; column < 2 * logicalColumns; ++column)
            EXPECT_EQ(layout->columnStretch(column), column % 2 == 0 ? 1 : 2) << column;
        // Rows without an input are measured too, such as row 1 of the first case: they keep their
        // height.
        for (int row = 0; row < test.rows; ++row)
            EXPECT_EQ(layout->cellRect(row, 1).height(), 40) << row;
        for (size_t i = 0; i < fields.size(); ++i) {
            int row = -1, column = -1, rowSpan = 0, columnSpan = 0;
            layout->getItemPosition(layout->indexOf(Find("input/" + fields[i].FieldName)), &row, &column, &rowSpan,
                                    &columnSpan);
            EXPECT_EQ(std::pair(row, column), test.inputsAt[i]) << fields[i].FieldName.toStdString();
            layout->getItemPosition(layout->indexOf(Find("input/caption" + fields[i].FieldName)), &row, &column,
                                    &rowSpan, &columnSpan);
            EXPECT_EQ(std::pair(row, column), std::pair(test.inputsAt[i].first, test.inputsAt[i].second - 1));
        }
    }
}

} // namespace

} // namespace korvane
