/*
 * Builds the editor for a working-time model: a name field and a grid of clock fields, four for
 * each weekday. The grid finds its columns by composed names, so the name parts and the weekday
 * order in Week have to match the table.
 */
#include "features/staff/WorkingTimeView.h"

#include "ui/Labels.h"
#include "ui/Theme.h"

#include <QGridLayout>

namespace korvane {

namespace {

/// A column per kind of time, and a line per weekday.
QWidget* Week()
{
    static const char* const columns[] = {"Begin", "End", "FrameBegin", "FrameEnd"};
    static const char* const headings[] = {"Beginn", "Ende", "Rahmen ab", "Rahmen bis"};
    static const char* const days[] = {"Montag", "Dienstag", "Mittwoch", "Donnerstag", "Freitag", "Samstag", "Sonntag"};
    auto* week = new QWidget;
    auto* grid = new QGridLayout(week);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(theme::Gap);
    grid->setVerticalSpacing(theme::Gap / 2);
    const auto heading = [](const QString& text) {
        return ui::Label(text, theme::Font(12, QFont::Medium), theme::TextSecondary);
    };
    // The integer division skips a grid column between the two pairs: columns 0 and 1 go to 1 and
    // 2, columns 2 and 3 to 4 and 5. Column 0 holds the weekdays.
    for (int column = 0; column < 4; ++column)
        grid->addWidget(heading(headings[column]), 0, column + 1 + column / 2);
    grid->setColumnMinimumWidth(3, theme::Padding);
    for (int day = 1; day <= 7; ++day) {
        grid->addWidget(ui::Label(days[day - 1]), day, 0);
        for (int column = 0; column < 4; ++column) {
            // The names end in a two-digit day counted from Monday as 1, so FrameBegin on
            // Wednesday is "FrameBegin03". The result is dereferenced below, so the table must
            // have all 28 columns.
            const Column* stored =
                KorvaneWorkingTime::StaticInfo().Find(QString::asprintf("%s%02d", columns[column], day));
            const FormRow cell = ClockField(*stored).Caption(QString(headings[column]) + " " + days[day - 1]);
            // The heading row and the weekday label take the place of the field's own caption, and
            // only its input goes into the grid.
            delete cell.caption;
            grid->addWidget(cell.input, day, column + 1 + column / 2);
        }
    }
    // Column 6 lies past the last field and takes the spare width, which keeps the fields together
    // on the left.
    grid->setColumnStretch(6, 1);
    return week;
}

} // namespace

WorkingTimeView::WorkingTimeView()
{
    AddTab("Stammdaten", Form{Section("Arbeitszeitmodell"), Field(&R::Name).Caption("Name"),
                              Section("Arbeitszeit und Rahmen je Wochentag"), ui::Wide(Week())});
}

} // namespace korvane
