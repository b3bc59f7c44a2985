#pragma once

#include <QIcon>

class QWidget;

/// The product's mark.
namespace korvane::ui {

QIcon BrandIcon();
QWidget* BrandMark(int size);

} // namespace korvane::ui
