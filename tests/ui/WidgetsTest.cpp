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

TEST(Tabs, ShortenTheLongestTitlesSoThatNoTabIsCutAndGiveThemBackWhenThereIsRoom)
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

    window.resize(560, 400);
    const std::vector<int> narrow = widths();
    EXPECT_LE(bar->tabRect(bar->count() - 1).right(), bar->width());
    for (const QToolButton* arrow : bar->findChildren<QToolButton*>())
        EXPECT_FALSE(arrow->isVisible());
    EXPECT_EQ(narrow[1], whole[1]) << "a short title keeps its width";
    EXPECT_LT(narrow[2], whole[2]);
    EXPECT_EQ(narrow[2], narrow[4]) << "the long titles share the room";

    window.resize(1400, 400);
    EXPECT_EQ(widths(), whole);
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
