/*
 * Builds a page and a form from the widgets of the kit, opens the kinds of layers above them and
 * takes a screenshot at each stage. The few checks cover what a picture cannot fail on by itself:
 * the window's size, the typed text and the place of the message's button. A second test checks
 * the icon font's table of names.
 */
#include "support/Driving.h"
#include "ui/Badge.h"
#include "ui/Buttons.h"
#include "ui/DateInput.h"
#include "ui/Flyout.h"
#include "ui/FormPanel.h"
#include "ui/Inputs.h"
#include "ui/Labels.h"
#include "ui/Menus.h"
#include "ui/Message.h"
#include "ui/Notice.h"
#include "ui/Page.h"
#include "ui/PropertyFlyout.h"
#include "ui/TabHeader.h"
#include "ui/TimeInput.h"
#include "ui/ToggleSwitch.h"
#include "ui/ValueTable.h"

namespace korvane {
namespace {

using namespace ui;

// Builds new widgets at each call, under the same object names. The gallery calls it twice, for
// the page and for the property flyout, so it types into "name" and looks up "date" before the
// second set exists.
QWidget* SampleForm()
{
    auto* progress = new QProgressBar;
    progress->setValue(60);
    QLineEdit* locked = LineEdit("locked");
    locked->setText("K-10442");
    locked->setEnabled(false);
    auto* active = new ToggleSwitch("active", "Aktiv");
    active->setChecked(true);
    QCheckBox* mail = CheckBox("mail", "Per E-Mail benachrichtigen");
    mail->setChecked(true);
    return new FormPanel{
        Section("Adresse"),
        {"Name", LineEdit("name")},
        {"Nummer", locked},
        {"Region", ComboBox("region", {"Nord", "Ost", "Süd", "West"})},
        {"Termin", Row{DateEdit("date"), TimeEdit("time"), Stretch()}},
        Section("Planung"),
        {"Dauer", SpinBox("minutes", 0, 999, "min")},
        active,
        {"Gewichtung", Slider("weight", -5, 5)},
        {"Fortschritt", progress},
        mail,
        Row{new QRadioButton("Täglich"), new Badge("Geplant", theme::Tone::Success), Stretch()}.ToWidget(),
        Wide("Bemerkung", TextArea("notes", 3)),
        Wide(new Notice("Die Adresse wurde noch nicht geprüft.", theme::Tone::Warning)),
        Wide(Row{Button("copy", "Kopieren", "content_copy"), DangerButton("delete", "Löschen", "delete"),
                 QuietButton("more", "Mehr anzeigen"), Stretch()}),
    };
}

Page* SamplePage()
{
    // A row is a plain int, and the columns work their texts out of it: row value 3 gives "Stadt
    // 3" and "21".
    auto* towns = new ValueTable<int>(
        "towns", {{"Ort", [](int number) { return u"Stadt %1"_s.arg(number); }},
                  {"km", [](int number) { return QString::number(number * 7); }, 80, Qt::AlignRight}});
    std::vector<int> numbers(40);
    std::iota(numbers.begin(), numbers.end(), 1);
    towns->SetRows(numbers);
    towns->SelectRow(2);
    // The second table gets neither columns nor rows, so the screenshots also show an empty one.
    QTabWidget* tabs =
        Tabs("tabs", {{"Stammdaten", Scrolled(SampleForm())}, {"Aufträge", new ValueTable<int>("empty")}});
    TabHeader::AddTab(tabs, new QWidget, "bar_chart", "Auswertung");

    auto* page = new Page("Galerie");
    page->Header()->SetSubtitle("40 Einträge");
    page->Header()->AddAction(IconButton("refresh", "refresh", "Aktualisieren"));
    page->Header()->AddAction(PrimaryButton("add", "Neu", "add"));
    page->SetContent(Split(Column{SearchField("search"), Card(towns, 0)}, Card(tabs, 0)));
    return page;
}

// With KORVANE_SCREENSHOTS set, this shows the whole kit after a change to the theme.
TEST(Gallery, EveryPiecePaintsAndFitsTheSmallestScreen)
{
    TestWindow window(SamplePage());
    Type("name", "Müller & Söhne");
    SaveScreenshot(&window, "gallery");
    // The window must still have its starting size once the page is in it; pieces that needed more
    // room would show here.
    EXPECT_EQ(window.size(), QSize(1366, 768));
    EXPECT_EQ(TextOf("name"), "Müller & Söhne");

    QWidget* date = Find("date");
    // Twelve pixels from the right edge lies the part of the input that opens the calendar.
    Click(date, {date->width() - 12, 15});
    SaveScreenshot(&window, "gallery-calendar");
    Press(Qt::Key_Escape);

    auto* panel = new PropertyFlyout(&window, "Auftrag");
    panel->SetContent(SampleForm());
    panel->ShowWindow();
    Choose("tabs", "Aufträge");
    (new Flyout(Column{Heading("Wartung"), Hint("Heute, 08:00 bis 09:30")}))->ShowAt(Find("search"));
    ShowMenu(&window, window.mapToGlobal(QPoint(420, 160)),
             {{"open", "Öffnen", "open_in_new"},
              {.text = "Fixiert", .checked = true},
              {},
              {.text = "Löschen", .icon = "delete", .enabled = false}});
    SaveScreenshot(&window, "gallery-layers");
    // The menu and the flyout have to be gone before the message is shown, or they would be in its
    // picture.
    Press(Qt::Key_Escape);
    Layer::CloseTransient();

    // The message waits for an answer that the test does not give, so its task is detached and not
    // awaited.
    Detach(TellError("Der Auftrag konnte nicht gespeichert werden, weil ihn inzwischen jemand anderes geändert hat.",
                     "CHANGED_BY_OTHER"));
    SaveScreenshot(&window, "gallery-message");
    // A long text must not push the button out of the window.
    EXPECT_TRUE(window.rect().contains(Find("btn_close")->mapTo(&window, QPoint())));
}

TEST(Icons, KnowsItsNames)
{
    // Goes through 256 code points and back: the name found for a glyph has to be one that
    // IconExists accepts.
    for (int glyph = 0xE100; glyph < 0xE200; ++glyph)
        EXPECT_TRUE(IconExists(IconNameOfGlyph(glyph))) << glyph;
    EXPECT_FALSE(IconExists("no_such_icon"));
}

} // namespace
} // namespace korvane
