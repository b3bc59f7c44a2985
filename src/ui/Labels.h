#pragma once

#include "ui/Theme.h"

#include <QLabel>

/// Makers of texts and ornaments. All of them show plain text, whatever a record holds.
namespace korvane::ui {

/// Gives the widget its object name and hands it on: `Named("txtInfo", Label())`.
template <typename Widget>
Widget* Named(const QString& name, Widget* widget)
{
    widget->setObjectName(name);
    return widget;
}

QLabel* Label(const QString& text = {});
QLabel* Label(const QString& text, const QFont& font, const QColor& color = theme::Text);
/// Wraps, and can be selected and copied.
QLabel* Paragraph(const QString& text = {});
/// Small and grey, on one line: the caption of a field.
QLabel* Caption(const QString& text = {});
/// Small and grey, and wraps: an explanation.
QLabel* Hint(const QString& text = {});
QLabel* Heading(const QString& text = {});
QLabel* Title(const QString& text = {});
void SetTextColor(QWidget* widget, const QColor& color);
void SetBackground(QWidget* widget, const QColor& color);

QWidget* IconLabel(const QString& icon, const QColor& color = theme::TextSecondary, int size = theme::IconSize);
/// A hairline across a column, or with Qt::Vertical between the items of a row.
QWidget* Divider(Qt::Orientation orientation = Qt::Horizontal);

} // namespace korvane::ui
