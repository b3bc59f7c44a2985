#pragma once

#include "ui/Theme.h"

#include <QIcon>

class QPainter;

/// Icons come from the Material Icons font and are named as there ("search", "local_shipping"). The names are listed
/// in /usr/share/fonts-material-design-icons-iconfont/scss/_variables.scss.
namespace korvane::ui {

/// An icon that is sharp at every size. An empty name gives no icon.
QIcon Icon(const QString& name, const QColor& color = theme::TextSecondary);

/// Paints the icon as large as fits into the middle of the rectangle.
void PaintIcon(QPainter& painter, const QRectF& rect, const QString& name, const QColor& color = theme::TextSecondary);

bool IconExists(const QString& name);

/// The icon for a glyph code as records and converters deliver it (0xE13D is a person).
QString IconNameOfGlyph(int code);

} // namespace korvane::ui
