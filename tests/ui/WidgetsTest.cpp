/*
 * Drives the program's basic widgets in real windows, much as a user would: form, tabs, table,
 * date and time inputs, menu and file picker. The usual path is to build a widget, put it into a
 * TestWindow, act through the helpers for clicks and keys, and read back geometry, text or
 * signals. Layouts run deferred, so geometry is read after SettleWidgets. Widths are compared with
 * font metrics or size hints where they depend on the text.
 */
#include "core/Format.h"
#include "support/Driving.h"
#include "ui/DateInput.h"
#include "ui/Desktop.h"
#include "ui/EmptyState.h"
#include "ui/FormPanel.h"
#include "ui/Inputs.h"
#include "ui/Layout.h"
#include "ui/Menus.h"
#include "ui/Theme.h"
#include "ui/TimeInput.h"
#include "ui/ValueTable.h"
#include "ui/style/Painters.h"

#include <QCalendarWidget>
#include <QFileDialog>
#include <QStandardPaths>

namespace korvane {
namespace {

using namespace ui;

TEST(FormPanel, UsesTheColumnsThatFitAndClosesGaps)
{
    TestWindow window(Scrolled(new FormPanel{{"A", LineEdit("a")}, {"B", LineEdit("b")}, {"C", SpinBox("c", 0, 9)}}));
    // Positions are mapped to the window, so that fields with different parents can be compared.
    const auto place = [&](const char* name) {
        SettleWidgets();
        return Find(name)->mapTo(&window, QPoint());
    };
    const QPoint second = place("b");
    EXPECT_EQ(second.y(), place("a").y());
    // The third field starts a new row under the first, which shows that two columns fit.
    EXPECT_EQ(place("c").x(), place("a").x());

    Find("b")->hide();
    // The hidden field gives up its cell and its label as well, and the next field moves up into
    // it.
    EXPECT_EQ(place("c"), second);
    EXPECT_EQ(VisibleText(&window), "A\nC");

    // Too narrow for two columns, so c is back under a.
    window.resize(400, 600);
    EXPECT_EQ(place("c").x(), place("a").x());
}

TEST(Tabs, KeepTheirTitlesWholeAndScrollToTheChosenOneWhereNotAllFit)
{
    QTabWidget* tabs = Tabs("tabs", {{"Stammdaten", new QWidget},
                                     {"Gerät", new QWidget},
                                     {"Qualifikationen", new QWidget},
                                     {"Zuordnungen", new QWidget},
                                     {"Gerätespeicher", new QWidget},
                                     {"Verknüpfungen", new QWidget}});
    TestWindow window(tabs, {1400, 400});
    QTabBar* bar = tabs->tabBar();
    const auto widths = [&] {
        SettleWidgets();
        std::vector<int> widths;
        for (int index = 0; index < bar->count(); ++index)
            widths.push_back(bar->tabRect(index).width());
        return widths;
    };
    // Taken where all the tabs fit; the narrow window must not change these widths.
    const std::vector<int> whole = widths();
    for (int index = 0; index < bar->count(); ++index)
        EXPECT_GE(whole[index], bar->fontMetrics().horizontalAdvance(bar->tabText(index))) << index;

    window.resize(560, 400);
    EXPECT_EQ(widths(), whole);
    const auto arrows = bar->findChildren<QToolButton*>();
    ASSERT_FALSE(arrows.isEmpty());
    // Becomes the left edge of the leftmost arrow, where the room for tabs ends.
    int free = bar->width();
    for (const QToolButton* arrow : arrows) {
        EXPECT_TRUE(arrow->isVisible());
        free = std::min(free, arrow->x());
    }
    // Choosing the last tab has to scroll the bar, as it lies outside the narrow window at first.
    tabs->setCurrentIndex(bar->count() - 1);
    SettleWidgets();
    const QRect last = bar->tabRect(bar->count() - 1);
    EXPECT_GE(last.left(), 0);
    EXPECT_LE(last.right(), free) << "the chosen tab lies whole beside the arrows";
}

TEST(ValueTable, ShowsItsValuesWholeWhereTheRoomAllowsAndCutsTheWidestWithATooltipWhereNot)
{
    struct Visit
    {
        QString customer;
        QString end;
        QString note;
    };
    // The first two columns are given widths, the third has none.
    auto* table = new ValueTable<Visit>("table", {{"Kunde", [](const Visit& visit) { return visit.customer; }, 240},
                                                  {"Ende", [](const Visit& visit) { return visit.end; }, 200},
                                                  {"Hinweis", [](const Visit& visit) { return visit.note; }}});
    table->SetRows({{"Bäckerei Vosteen", "02.02.2027 17:45", "ok"},
                    {"Hausverwaltung Nordwest-Immobilien GmbH & Co. KG", "18.01.2027 08:00", ""}});
    TestWindow window(table, {1000, 300});
    // A cell counts as cut when its column is narrower than the size hint of its value.
    const auto cut = [&](int row, int column) {
        SettleWidgets();
        const QModelIndex index = table->model()->index(row, column);
        return table->visualRect(index).width() < table->sizeHintForIndex(index).width();
    };
    const auto sideways = [&] { return table->horizontalScrollBar()->maximum() > 0; };

    // The given widths do not fit, but the values do.
    int whole = 0;
    for (int column = 0; column < 3; ++column) {
        whole += std::max({table->header()->sectionSizeHint(column),
                           table->sizeHintForIndex(table->model()->index(0, column)).width(),
                           table->sizeHintForIndex(table->model()->index(1, column)).width()});
    }
    window.resize(whole + 40, 300);
    for (int column = 0; column < 3; ++column)
        EXPECT_FALSE(cut(1, column)) << column;
    EXPECT_FALSE(sideways());

    // A third of the room is about 146 pixels. The short date needs less and stays whole, so the
    // long customer name is the one to give way.
    window.resize(440, 300);
    EXPECT_FALSE(cut(0, 1)) << "the date is narrower than the share of the room";
    EXPECT_TRUE(cut(1, 0));
    EXPECT_FALSE(sideways());
    const QModelIndex name = table->model()->index(1, 0);
    // The tooltip is asked for by sending the event that hovering would cause, to the viewport,
    // where an item view receives it.
    QHelpEvent help(QEvent::ToolTip, table->visualRect(name).center(),
                    table->viewport()->mapToGlobal(table->visualRect(name).center()));
    QApplication::sendEvent(table->viewport(), &help);
    // The ampersand arrives escaped, so that the tooltip shows the value as text even where it is
    // read as markup.
    EXPECT_THAT(QToolTip::text().toStdString(), testing::HasSubstr("Nordwest-Immobilien GmbH &amp; Co. KG"));
    QToolTip::hideText();

    window.resize(1000, 300);
    EXPECT_EQ(table->columnWidth(1), 200) << "where there is room, the given widths hold";

    // Where not even a few letters of each fit, the table scrolls sideways and cuts nothing; a title that is cut
    // otherwise shows whole as its tooltip.
    window.resize(150, 300);
    for (int column = 0; column < 3; ++column)
        EXPECT_FALSE(cut(1, column)) << column;
    EXPECT_TRUE(sideways());
    window.resize(240, 300);
    SettleWidgets();
    // Forced to 20 pixels so that the title is sure to be cut; the point asked for lies 5 pixels
    // inside that section.
    table->header()->resizeSection(2, 20);
    const QPoint title(table->header()->sectionViewportPosition(2) + 5, table->header()->height() / 2);
    QHelpEvent headerHelp(QEvent::ToolTip, title, table->header()->viewport()->mapToGlobal(title));
    QApplication::sendEvent(table->header()->viewport(), &headerHelp);
    EXPECT_THAT(QToolTip::text().toStdString(), testing::HasSubstr("Hinweis"));
    QToolTip::hideText();
}

TEST(ValueTable, GivesAColumnWithoutValuesOnlyItsTitleAndTheRoomToTheOthers)
{
    struct Visit
    {
        QString customer;
        QString employee;
        QString start;
    };
    const auto empty = [](const Visit&) { return QString(); };
    auto* table =
        new ValueTable<Visit>("table", {{"Kunde", [](const Visit& visit) { return visit.customer; }, 170},
                                        {"Mitarbeiter", [](const Visit& visit) { return visit.employee; }, 150},
                                        {"Beginn", [](const Visit& visit) { return visit.start; }, 135},
                                        {.title = "Hinweis", .text = empty}});
    table->SetRows({{"Hausverwaltung Nordwest-Immobilien", "Enno Nieländer", "02.02.2027 17:45"},
                    {"Bäckerei Vosteen", "Ingo Ostendorf", "18.01.2027 08:00"}});
    TestWindow window(table, {1000, 300});
    // Rounded up, since a fraction of a pixel still needs a whole one.
    const int title = int(std::ceil(QFontMetricsF(table->header()->font()).horizontalAdvance("Hinweis"))) + 17;
    // Measures the values only; the title is left out.
    const auto whole = [&](int column) {
        int widest = 0;
        for (int row = 0; row < 2; ++row)
            widest = std::max(widest, table->sizeHintForIndex(table->model()->index(row, column)).width());
        return widest;
    };
    const auto widths = [&] {
        SettleWidgets();
        std::vector<int> widths;
        for (int column = 0; column < 4; ++column)
            widths.push_back(table->columnWidth(column));
        return widths;
    };

    // Where the room allows, the values beside it show whole, and what is left goes to the last of them.
    std::vector<int> shown = widths();
    EXPECT_EQ(shown[3], title);
    // The four columns fill the viewport exactly, with neither a gap nor a scroll bar.
    EXPECT_EQ(shown[0] + shown[1] + shown[2] + shown[3], table->viewport()->width());
    // Beginn was given 135 and grows beyond it, as the last column with values takes what is left.
    EXPECT_GT(shown[2], 135);
    // Sorted by it, it keeps the room for the arrow beside its title too.
    table->sortByColumn(3, Qt::AscendingOrder);
    EXPECT_GT(table->header()->sectionSizeHint(3), title);
    EXPECT_EQ(widths()[3], table->header()->sectionSizeHint(3));
    table->sortByColumn(0, Qt::AscendingOrder);
    EXPECT_EQ(widths()[3], title);

    // Where it is narrow, the empty column keeps no more than its title, and the others have that room.
    window.resize(whole(0) + whole(1) + whole(2) + title + 4, 300);
    shown = widths();
    EXPECT_EQ(shown[3], title);
    for (int column = 0; column < 3; ++column)
        EXPECT_GE(shown[column], whole(column)) << column;
    window.resize(360, 300);
    // Here the empty column may become even narrower than its title, as long as the table need not
    // scroll.
    EXPECT_LE(widths()[3], title);
    EXPECT_EQ(table->horizontalScrollBar()->maximum(), 0);

    // Once a row has something to say there, the column is sized by its values again.
    table->SetRows({{"Bäckerei Vosteen", "Ingo Ostendorf", "18.01.2027 08:00"}});
    // The new columns read from the row set just before; only the fourth getter differs and now
    // returns a text.
    table->SetColumns({{"Kunde", [](const Visit& visit) { return visit.customer; }, 170},
                       {"Mitarbeiter", [](const Visit& visit) { return visit.employee; }, 150},
                       {"Beginn", [](const Visit& visit) { return visit.start; }, 135},
                       {.title = "Hinweis", .text = [](const Visit&) { return QString("aus der Planung genommen"); }}});
    window.resize(1000, 300);
    EXPECT_GT(widths()[3], table->fontMetrics().horizontalAdvance("aus der Planung genommen"));
}

TEST(ValueTable, KeepsItsSelectionThroughSortingAndReloading)
{
    auto* table = new ValueTable<QString>("table", {{"Name", [](const QString& name) { return name; }}});
    // The key tells the table which new row is the old one when the rows are replaced.
    table->SetKey([](const QString& name) { return name; });
    table->SetRows({"Zander", "Ähre", "Tour 10", "Tour 9"});
    const TestWindow window(table);
    const QSignalSpy changes(table, &ValueTableBase::CurrentChanged);

    ClickRow("table", "Ähre");
    // The click lands on the only column's title and sorts by it.
    Click(table->header()->viewport());
    // The order is that of the language, with Ä beside A, and numbers within a text compare by
    // value, so 9 comes before 10.
    EXPECT_EQ(RowsOf("table"), QStringList({"Ähre", "Tour 9", "Tour 10", "Zander"}));
    table->SetRows({"Berg", "Adler", "Ähre"});
    EXPECT_EQ(table->Current(), "Ähre");
    // Only the click on the row has counted: neither sorting nor reloading reports a change as
    // long as the same key stays current.
    EXPECT_EQ(changes.size(), 1);

    table->SetSearchText("nirgends");
    // A row hidden by the search cannot stay current, so the selection ends and that is reported.
    EXPECT_EQ(table->Current(), std::nullopt);
    EXPECT_EQ(changes.size(), 2);
    EXPECT_NE(FindVisible("emptyState"), nullptr);
}

// A list that a filter narrows stays narrowed when a search in it ends, and says so when it is empty; without either it
// has its own empty text.
TEST(ValueTable, AnEmptyListSaysWhatNarrowedIt)
{
    auto* table = new ValueTable<QString>("table", {{"Name", [](const QString& name) { return name; }}});
    table->SetEmptyText("inbox", "Keine Einträge");
    const TestWindow window(table);
    const auto* empty = table->findChild<EmptyState*>();
    ASSERT_TRUE(empty);
    const auto shown = [&] { return empty->Text() + " / " + empty->Hint(); };

    table->SetFiltered(true);
    table->SetSearched("xyz");
    table->SetRows({});
    // With both a search and a filter set, the hint names the search.
    EXPECT_EQ(shown(), "Keine Treffer / Für „xyz“ wurde nichts gefunden.");
    table->SetSearched({});
    EXPECT_EQ(shown(), "Keine Treffer / Der Filter trifft auf keinen Eintrag zu.");
    table->SetSearched("abc");
    table->SetFiltered(false);
    EXPECT_EQ(shown(), "Keine Treffer / Für „abc“ wurde nichts gefunden.");
    table->SetSearched({});
    EXPECT_EQ(shown(), "Keine Einträge / ");
}

// Tab into a list that has no rows shows the focus on its frame, where a list with rows rings its current row.
TEST(ValueTable, AnEmptyListThatTabFocusedShowsItOnItsFrame)
{
    auto* table = new ValueTable<QString>("table", {{"Name", [](const QString& name) { return name; }}});
    table->SetEmptyText("inbox", "Keine Einträge");
    const TestWindow window(Column{LineEdit("first"), Grow(table)}.ToWidget());
    table->SetRows({});
    // Counts the rows of pixels whose outer two columns on the left show the accent colour, which
    // is where the frame runs.
    const auto accentPixels = [&] {
        SettleWidgets();
        const QImage picture = table->grab().toImage();
        int count = 0;
        for (int y = 0; y < picture.height(); ++y)
            count += picture.pixelColor(0, y) == theme::Accent || picture.pixelColor(1, y) == theme::Accent;
        return count;
    };
    // Focus starts in the field before the table, so that a single Tab reaches the table.
    Find("first")->setFocus(Qt::OtherFocusReason);
    EXPECT_EQ(accentPixels(), 0);
    Press(Qt::Key_Tab);
    ASSERT_EQ(FocusedName(), "table");
    // More than half the height must be coloured, so a small accent inside the list would not pass
    // for the frame.
    EXPECT_GT(accentPixels(), table->height() / 2);
}

TEST(Style, ShowsMarkupAsTextAndIgnoresThePassingWheel)
{
    auto* label = new QLabel("<b>Kunde</b>");
    QComboBox* box = ComboBox("box", {"eins", "zwei"});
    const TestWindow window(Column{LineEdit("first"), label, box}.ToWidget());
    // A QLabel left to itself guesses the format and would show this text in bold.
    EXPECT_EQ(label->textFormat(), Qt::PlainText);

    // One notch downwards, which by default moves a closed combo box to its next entry.
    QWheelEvent wheel({5, 5}, {}, {}, {0, -120}, {}, {}, Qt::NoScrollPhase, false);
    QApplication::sendEvent(box, &wheel);
    EXPECT_EQ(box->currentText(), "eins");
    Choose("box", "zwei");
    EXPECT_EQ(box->currentText(), "zwei");
}

TEST(DateEdit, ShowsTheLongestMonthWholeBesideItsCalendarButton)
{
    for (const QString format : {"dd.MM.yyyy", "MMMM yyyy"}) {
        SCOPED_TRACE(format.toStdString());
        DateInput* edit = DateEdit("date", format);
        const TestWindow window(Row{edit, Stretch()}.ToWidget());
        // September is the longest month name in German, so it needs the most room in the "MMMM
        // yyyy" format.
        edit->SetDate(QDate(2026, 9, 30));
        SettleWidgets();
        const QLineEdit* text = edit;
        // The calendar button lies inside the input.
        EXPECT_GE(text->width() - style::DropDownWidth, text->fontMetrics().horizontalAdvance(text->text()) + 4)
            << text->text().toStdString();
    }
}

/// The file dialog that the desktop has opened.
QFileDialog* OpenPicker()
{
    QFileDialog* picker = nullptr;
    // The dialog opens some time after the request, so the top-level windows are searched until
    // one appears. If none does, the expectation fails and the result is null, which callers must
    // check.
    EXPECT_TRUE(Eventually([&] {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* dialog = qobject_cast<QFileDialog*>(widget); dialog && dialog->isVisible())
                picker = dialog;
        return picker != nullptr;
    }));
    return picker;
}

TEST(Desktop, AFilePickerSpeaksGermanAndStartsInTheDocumentsOrElseTheHomeFolder)
{
    const TestWindow window;
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // This deletes the documents folder with all it holds, and the lines below write into the home
    // folder, so the test must run with a home of its own. Without the folder, the picker has to
    // fall back to home.
    QDir(documents).removeRecursively();
    QFile file(QDir::home().filePath("Liste.csv"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("a;b");
    file.close();

    const auto picked = Desktop::Current().PickFile(Desktop::FileType("csv"));
    QFileDialog* picker = OpenPicker();
    ASSERT_TRUE(picker);
    EXPECT_EQ(QDir(picker->directory()), QDir::home());
    auto* list = picker->findChild<QTreeView*>("treeView");
    QStringList row;
    // The dialog lists its folder in the background, so the search is repeated until the file
    // turns up. Each try clears the row first, or cells would pile up.
    ASSERT_TRUE(Eventually([&] {
        const QModelIndexList found =
            list->model()->match(list->model()->index(0, 0, list->rootIndex()), Qt::DisplayRole, "Liste.csv");
        row.clear();
        for (int column = 0; !found.isEmpty() && column < 4; ++column)
            row << found[0].siblingAtColumn(column).data().toString();
        return !row.isEmpty();
    }));
    EXPECT_EQ(row[1], "3 Byte");
    EXPECT_EQ(row[3], QFileInfo(file).lastModified().toString("dd.MM.yyyy HH:mm"));
    // Its size has room for the German titles and the dates beside the names.
    SettleWidgets();
    const QHeaderView* header = list->header();
    // The date is the last column; its right edge within the viewport means that the list need not
    // scroll sideways.
    EXPECT_LE(header->sectionViewportPosition(3) + header->sectionSize(3), list->viewport()->width());
    EXPECT_GE(header->sectionSize(3), list->fontMetrics().horizontalAdvance(row[3]));
    list->setFocus(); // the details view
    SaveScreenshot(picker, "file-picker");
    picker->reject();
    // A cancelled picker answers with an empty path.
    EXPECT_EQ(Await(picked), "");

    // Now that the documents folder exists, the second picker must start there.
    ASSERT_TRUE(QDir().mkpath(documents));
    const auto saved = Desktop::Current().PickSaveFile("Liste.csv", Desktop::FileType("csv"));
    picker = OpenPicker();
    ASSERT_TRUE(picker);
    EXPECT_EQ(QDir(picker->directory()), QDir(documents));
    picker->reject();
    // The cancelled request is awaited too, so that it does not outlive the test.
    Await(saved);
}

TEST(Desktop, AMailCannotAddHeadersThroughItsRecipient)
{
    struct Opening : Desktop
    {
        // Keeps the encoded address instead of handing it to the system, so no mail program opens.
        bool OpenUrl(const QUrl& url) override
        {
            opened = url.toEncoded();
            return true;
        }
        QByteArray opened;
    } desktop;
    EXPECT_TRUE(desktop.ComposeMail("a@b.de?bcc=x", "Öl & Gas", "1\n2"));
    // The ? and = of the recipient are encoded as %3F and %3D, so the bcc stays part of the
    // address and the only parameters are subject and body. The ampersand in the subject becomes
    // %26, or it would begin another parameter. A line break becomes %0A.
    EXPECT_EQ(desktop.opened, "mailto:a@b.de%3Fbcc%3Dx?subject=%C3%96l%20%26%20Gas&body=1%0A2");
}

TEST(Menu, RunsTheChosenEntry)
{
    TestWindow window;
    int chosen = 0;
    // The second entry has children and no action of its own, so choosing it only opens the next
    // level.
    ShowMenu(&window, {},
             {{"one", "Eins", {}, [&] { chosen = 1; }},
              {.text = "Mehr", .children = {{"two", "Zwei", {}, [&] { chosen = 2; }}}}});
    ChooseMenu("Mehr");
    ChooseMenu("two");
    EXPECT_EQ(chosen, 2);
}

TEST(DateEdit, TakesATypedDateAndRefusesOneThatCannotBeRead)
{
    // A date typed without a year, such as "3.4.", takes the current one.
    const int year = LocalTime::Now().Year();
    struct Case
    {
        QString typed;
        QDate taken; ///< Invalid where the text is refused.
    };
    // Leading zeros may be missing and a year of two digits means 20xx. 2027 is no leap year, so
    // 29 February is refused like day 32, and an empty field is refused as well.
    for (const auto& [typed, taken] : {Case{"15.01.2027", {2027, 1, 15}},
                                       {"5.1.2027", {2027, 1, 5}},
                                       {"15.1.27", {2027, 1, 15}},
                                       {"3.4.", {year, 4, 3}},
                                       {"32.01.2027", {}},
                                       {"29.02.2027", {}},
                                       {"morgen", {}},
                                       {"", {}}}) {
        SCOPED_TRACE(typed.toStdString());
        DateInput* edit = DateEdit("date");
        const TestWindow window(Row{edit, LineEdit("other"), Stretch()}.ToWidget());
        edit->SetDate({2026, 12, 29});
        std::vector<QDate> changes;
        // Connected after the starting date is set, so that only the typed date is recorded.
        QObject::connect(edit, &DateInput::DateChanged, [&](QDate date) { changes.push_back(date); });
        Type("date", typed);
        Press(Qt::Key_Tab);
        if (taken.isValid()) {
            EXPECT_EQ(edit->Date(), taken);
            // Exactly one report, although typing passes through several unfinished texts.
            EXPECT_EQ(changes, std::vector{taken});
            EXPECT_EQ(edit->text(), FormatDate(LocalTime(taken)));
            EXPECT_TRUE(Find("other")->hasFocus());
            continue;
        }
        // Refused where it stands: the text stays, marked, the focus too, and the date is the one before.
        EXPECT_EQ(edit->Date(), QDate(2026, 12, 29));
        EXPECT_TRUE(changes.empty());
        EXPECT_EQ(edit->text(), typed);
        EXPECT_FALSE(edit->IsReadable());
        EXPECT_TRUE(edit->property("invalid").toBool());
        EXPECT_FALSE(edit->toolTip().isEmpty());
        EXPECT_TRUE(edit->hasFocus());
        // A click elsewhere leaves it as it is; Escape takes it back.
        Click("other");
        EXPECT_EQ(edit->text(), typed);
        EXPECT_EQ(edit->Date(), QDate(2026, 12, 29));
        // The click brings the focus back, since Escape must reach the field itself.
        Click("date");
        Press(Qt::Key_Escape);
        EXPECT_EQ(edit->text(), "29.12.2026");
        EXPECT_TRUE(edit->IsReadable());
        EXPECT_FALSE(edit->property("invalid").toBool());
    }
}

TEST(TimeEdit, TakesATypedTimeAndRefusesOneThatCannotBeRead)
{
    TimeInput* edit = TimeEdit("time");
    const TestWindow window(Row{edit, LineEdit("other"), Stretch()}.ToWidget());
    for (const auto& [typed, taken] : {std::pair{"14:30", QTime(14, 30)}, {"9.05", QTime(9, 5)}, {"7", QTime(7, 0)}}) {
        // Set to 8:00 before each entry, so that the time expected cannot be left over from the
        // one before.
        edit->SetTime({8, 0});
        Type("time", typed);
        Press(Qt::Key_Tab);
        EXPECT_EQ(edit->Time(), taken) << typed;
        EXPECT_EQ(edit->text(), taken.toString("HH:mm"));
    }
    Type("time", "25:00");
    Press(Qt::Key_Tab);
    // 7:00 is what the last entry of the loop, "7", was read as; the refused text leaves it in
    // place.
    EXPECT_EQ(edit->Time(), QTime(7, 0));
    EXPECT_EQ(edit->text(), "25:00");
    EXPECT_FALSE(edit->IsReadable());
    EXPECT_TRUE(edit->hasFocus());
    Press(Qt::Key_Escape);
    EXPECT_EQ(edit->text(), "07:00");
    // The arrow key steps by a quarter of an hour, from 7:00 to 7:15.
    Press(Qt::Key_Up);
    EXPECT_EQ(edit->Time(), QTime(7, 15));
}

TEST(DateEdit, KeepsToItsRangeAndReadsMonths)
{
    DateInput* edit = DateEdit("date");
    DateInput* month = DateEdit("month", "MMMM yyyy");
    const TestWindow window(Row{edit, month, Stretch()}.ToWidget());
    // The field's date lies outside the new range and is moved to its first day.
    edit->SetRange({2030, 1, 7}, {2030, 1, 9});
    EXPECT_EQ(edit->Date(), QDate(2030, 1, 7));
    // One day past the end: refused like an unreadable text, not moved to the nearest date
    // allowed.
    Fill("date", "10.01.2030");
    EXPECT_FALSE(edit->IsReadable());
    EXPECT_EQ(edit->Date(), QDate(2030, 1, 7));
    // The last day belongs to the range.
    Fill("date", "9.1.30");
    EXPECT_EQ(edit->Date(), QDate(2030, 1, 9));
    // A month can be typed by name or by number; both are shown by name afterwards.
    for (const QString typed : {"Mai 2026", "5.2026"}) {
        Fill("month", typed);
        EXPECT_EQ(month->Date().month(), 5) << typed.toStdString();
        EXPECT_EQ(month->text(), "Mai 2026");
    }
    // The path names the button inside the month field, as the other date field has one too.
    Click("month/btnCalendar");
    auto* calendar = Find<QCalendarWidget>("calendar");
    EXPECT_EQ(calendar->selectedDate().month(), 5);
    calendar->setSelectedDate({2026, 7, 1});
    // Selecting a day in code does not emit activated, the signal that a double click or Enter
    // gives, so the test emits it itself.
    emit calendar->activated({2026, 7, 1});
    SettleWidgets();
    EXPECT_EQ(month->text(), "Juli 2026");
}

} // namespace
} // namespace korvane
