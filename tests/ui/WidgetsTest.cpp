#include "support/Driving.h"
#include "ui/Desktop.h"
#include "ui/FormPanel.h"
#include "ui/Inputs.h"
#include "ui/Layout.h"
#include "ui/Menus.h"
#include "ui/ValueTable.h"

namespace korvane {
namespace {

using namespace ui;

TEST(FormPanel, UsesTheColumnsThatFitAndClosesGaps)
{
    TestWindow window(Scrolled(new FormPanel{{"A", LineEdit("a")}, {"B", LineEdit("b")}, {"C", SpinBox("c", 0, 9)}}));
    const auto place = [&](const char* name) {
        SettleWidgets();
        return Find(name)->mapTo(&window, QPoint());
    };
    const QPoint second = place("b");
    EXPECT_EQ(second.y(), place("a").y());
    EXPECT_EQ(place("c").x(), place("a").x());

    Find("b")->hide();
    EXPECT_EQ(place("c"), second);
    EXPECT_EQ(VisibleText(&window), "A\nC");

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
    const std::vector<int> whole = widths();
    for (int index = 0; index < bar->count(); ++index)
        EXPECT_GE(whole[index], bar->fontMetrics().horizontalAdvance(bar->tabText(index))) << index;

    window.resize(560, 400);
    EXPECT_EQ(widths(), whole);
    const auto arrows = bar->findChildren<QToolButton*>();
    ASSERT_FALSE(arrows.isEmpty());
    int free = bar->width();
    for (const QToolButton* arrow : arrows) {
        EXPECT_TRUE(arrow->isVisible());
        free = std::min(free, arrow->x());
    }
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
    auto* table = new ValueTable<Visit>("table", {{"Kunde", [](const Visit& visit) { return visit.customer; }, 240},
                                                  {"Ende", [](const Visit& visit) { return visit.end; }, 200},
                                                  {"Hinweis", [](const Visit& visit) { return visit.note; }}});
    table->SetRows({{"Bäckerei Vosteen", "02.02.2027 17:45", "ok"},
                    {"Hausverwaltung Nordwest-Immobilien GmbH & Co. KG", "18.01.2027 08:00", ""}});
    TestWindow window(table, {1000, 300});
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

    window.resize(440, 300);
    EXPECT_FALSE(cut(0, 1)) << "the date is narrower than the share of the room";
    EXPECT_TRUE(cut(1, 0));
    EXPECT_FALSE(sideways());
    const QModelIndex name = table->model()->index(1, 0);
    QHelpEvent help(QEvent::ToolTip, table->visualRect(name).center(),
                    table->viewport()->mapToGlobal(table->visualRect(name).center()));
    QApplication::sendEvent(table->viewport(), &help);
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
    table->header()->resizeSection(2, 20);
    const QPoint title(table->header()->sectionViewportPosition(2) + 5, table->header()->height() / 2);
    QHelpEvent headerHelp(QEvent::ToolTip, title, table->header()->viewport()->mapToGlobal(title));
    QApplication::sendEvent(table->header()->viewport(), &headerHelp);
    EXPECT_THAT(QToolTip::text().toStdString(), testing::HasSubstr("Hinweis"));
    QToolTip::hideText();
}

TEST(ValueTable, KeepsItsSelectionThroughSortingAndReloading)
{
    auto* table = new ValueTable<QString>("table", {{"Name", [](const QString& name) { return name; }}});
    table->SetKey([](const QString& name) { return name; });
    table->SetRows({"Zander", "Ähre", "Tour 10", "Tour 9"});
    const TestWindow window(table);
    const QSignalSpy changes(table, &ValueTableBase::CurrentChanged);

    ClickRow("table", "Ähre");
    Click(table->header()->viewport());
    EXPECT_EQ(RowsOf("table"), QStringList({"Ähre", "Tour 9", "Tour 10", "Zander"}));
    table->SetRows({"Berg", "Adler", "Ähre"});
    EXPECT_EQ(table->Current(), "Ähre");
    EXPECT_EQ(changes.size(), 1);

    table->SetSearchText("nirgends");
    EXPECT_EQ(table->Current(), std::nullopt);
    EXPECT_EQ(changes.size(), 2);
    EXPECT_NE(FindVisible("emptyState"), nullptr);
}

TEST(Style, ShowsMarkupAsTextAndIgnoresThePassingWheel)
{
    auto* label = new QLabel("<b>Kunde</b>");
    QComboBox* box = ComboBox("box", {"eins", "zwei"});
    const TestWindow window(Column{LineEdit("first"), label, box}.ToWidget());
    EXPECT_EQ(label->textFormat(), Qt::PlainText);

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
        QDateEdit* edit = DateEdit("date", format);
        const TestWindow window(Row{edit, Stretch()}.ToWidget());
        edit->setDate(QDate(2026, 9, 30));
        SettleWidgets();
        const auto* text = edit->findChild<QLineEdit*>();
        EXPECT_GE(text->width(), text->fontMetrics().horizontalAdvance(text->text()) + 4) << text->text().toStdString();
    }
}

TEST(Desktop, AMailCannotAddHeadersThroughItsRecipient)
{
    struct Opening : Desktop
    {
        bool OpenUrl(const QUrl& url) override
        {
            opened = url.toEncoded();
            return true;
        }
        QByteArray opened;
    } desktop;
    EXPECT_TRUE(desktop.ComposeMail("a@b.de?bcc=x", "Öl & Gas", "1\n2"));
    EXPECT_EQ(desktop.opened, "mailto:a@b.de%3Fbcc%3Dx?subject=%C3%96l%20%26%20Gas&body=1%0A2");
}

TEST(Menu, RunsTheChosenEntry)
{
    TestWindow window;
    int chosen = 0;
    ShowMenu(&window, {},
             {{"one", "Eins", {}, [&] { chosen = 1; }},
              {.text = "Mehr", .children = {{"two", "Zwei", {}, [&] { chosen = 2; }}}}});
    ChooseMenu("Mehr");
    ChooseMenu("two");
    EXPECT_EQ(chosen, 2);
}

} // namespace
} // namespace korvane
