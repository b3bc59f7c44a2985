#include "ui/InputAction.h"

#include "ui/Icons.h"

#include <QAction>

namespace korvane {

QAction* AddInputAction(QLineEdit* box, const QString& name, const QString& icon, const QString& toolTip,
                        std::function<void()> action)
{
    QAction* added = box->addAction(ui::Icon(icon), QLineEdit::TrailingPosition);
    added->setText(toolTip);
    QObject::connect(added, &QAction::triggered, box, std::move(action));
    QToolButton* button = box->findChildren<QToolButton*>().last();
    button->setObjectName(name);
    button->setAccessibleName(toolTip);
    // The style keeps a padding of its own between text and frame.
    box->setTextMargins(0, 0, -theme::Gap, 0);
    return added;
}

} // namespace korvane
