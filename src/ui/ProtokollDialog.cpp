/*
 * Fills a one-column table with the given lines and puts a closing button below it.
 */
#include "ui/ProtokollDialog.h"

#include "ui/Layout.h"
#include "ui/ValueTable.h"

namespace korvane {

ProtokollDialog::ProtokollDialog(const QStringList& lines, const QString& title) : Dialog(title)
{
    // One function serves both roles, so the tool tip repeats the line's full text.
    const auto itself = [](const QString& line) { return line; };
    auto* list = new ValueTable<QString>("listbox", {{.text = itself, .toolTip = itself}});
    list->SetRows({lines.begin(), lines.end()});
    SetBody(ui::Grow(list));
    AddOkButton("Schließen");
    SetPreferredSize(680, 480);
}

} // namespace korvane
