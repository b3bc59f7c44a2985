/*
 * Declares the painting half of the widget style: a caller picks the function for the piece Qt
 * asks for and hands it the painter and the style option that describes the widget's state. The
 * state tests give the painters one shared meaning of hovered and focused. Pixel constants such as
 * MenuTextIndent serve painting and geometry alike, so changing one moves both what is drawn and
 * the sizes Qt lays out with.
 */
#pragma once

#include <QStyleOption>

/// The painters behind Style, one for each piece of a standard widget.
namespace korvane::style {

/// How much a button stands out; kept in the widget property of this name.
enum class ButtonKind { Secondary, Primary, Danger, Quiet, OnAccent };
inline constexpr char ButtonKindProperty[] = "buttonKind";
/// Set on an input whose content is not acceptable.
inline constexpr char InvalidProperty[] = "invalid";

inline constexpr int ButtonIconGap = 6;
inline constexpr int InputPadding = 6;
inline constexpr int DropDownWidth = 26;
inline constexpr int SpinButtonWidth = 20;
// The menu painter starts the icon 12 px from the left, which leaves 26 px for it before the text.
inline constexpr int MenuTextIndent = 38;

// Needs all the given flags at once; one of several is not enough.
inline bool Has(const QStyleOption& option, QStyle::State flags)
{
    return (option.state & flags) == flags;
}

// A disabled widget under the pointer does not count, as its Enabled bit is missing.
inline bool IsHovered(const QStyleOption& option)
{
    return Has(option, QStyle::State_MouseOver | QStyle::State_Enabled);
}

inline bool HasKeyboardFocus(const QStyleOption& option)
{
    return Has(option, QStyle::State_HasFocus | QStyle::State_KeyboardFocusChange);
}

void PaintButton(QPainter& painter, const QStyleOption& option, const QWidget* widget);
void PaintButtonLabel(QPainter& painter, const QStyleOptionButton& option, const QWidget* widget);
void PaintToolButton(QPainter& painter, const QStyleOption& option, const QWidget* widget);
void PaintCheckBox(QPainter& painter, const QStyleOption& option);
void PaintRadioButton(QPainter& painter, const QStyleOption& option);
void PaintInput(QPainter& painter, const QStyleOption& option, const QWidget* widget);
void PaintFrame(QPainter& painter, const QStyleOption& option, const QWidget* widget);
void PaintComboBox(QPainter& painter, const QStyleOptionComboBox& option, const QWidget* widget);
void PaintSpinBox(QPainter& painter, const QStyleOptionSpinBox& option, const QStyle& style, const QWidget* widget);
void PaintSlider(QPainter& painter, const QStyleOptionSlider& option, const QRect& handle);

void PaintScrollBar(QPainter& painter, const QStyleOptionSlider& option, const QRect& handle);
void PaintProgress(QPainter& painter, const QStyleOptionProgressBar& option);
void PaintTab(QPainter& painter, const QStyleOptionTab& option);
void PaintHeaderSection(QPainter& painter, const QStyleOption& option);
void PaintItemBackground(QPainter& painter, const QStyleOptionViewItem& option);
void PaintMenuItem(QPainter& painter, const QStyleOptionMenuItem& option);
void PaintSplitter(QPainter& painter, const QStyleOption& option);

} // namespace korvane::style
