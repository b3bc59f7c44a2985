/*
 * Puts the given editor into a dialog body of 1200 by 900 with a close button.
 */
#include "controls/pickers/BaseDataDialog.h"

namespace korvane {

BaseDataDialog::BaseDataDialog(const QString& title, QWidget* baseControl) : Dialog(title)
{
    SetBody(ui::Grow(baseControl), 0);
    SetPreferredSize(1200, 900);
    AddCancelButton("Schließen", "btnClose");
}

} // namespace korvane
