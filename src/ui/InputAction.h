#pragma once

#include <QLineEdit>
#include <QToolButton>

namespace korvane {

/// Puts a small button into a text box, behind the text and in front of the buttons that are there already. Hide or
/// disable it through the action.
QAction* AddInputAction(QLineEdit* box, const QString& name, const QString& icon, const QString& toolTip,
                        std::function<void()> action);

} // namespace korvane
