/*
 * Answers Qt's questions about size and position: fixed metrics and hints, the size a widget asks
 * for, and the rectangles of its parts. Layout, painting and mouse hits all draw on these answers,
 * so a part has to be moved here and not in its painter. Spin boxes, combo boxes and scroll bars
 * have their parts computed from the option alone; cases without a rule of their own go to the
 * base style.
 */
#include "ui/Theme.h"
#include "ui/style/Painters.h"
#include "ui/style/Style.h"

#include <QAbstractItemView>
#include <QPlainTextEdit>

namespace korvane {
namespace {

using namespace style;

// In a box of 100 by 32 px at the origin, the inner area is 91 by 26 px from (6, 3). The up button
// is then 20 by 13 px at (77, 3), the down button lies below it at (77, 16), and the edit field
// covers 69 px from x = 6, which leaves a 2 px gap. With NoButtons both buttons have zero width.
QRect SpinBoxPart(const QStyleOptionSpinBox& option, QStyle::SubControl part)
{
    const QRect inner = option.rect.adjusted(InputPadding, 3, -3, -3);
    const int buttonWidth = option.buttonSymbols == QAbstractSpinBox::NoButtons ? 0 : SpinButtonWidth;
    // QRect::right() is the last pixel inside, so 1 is added to make the button end exactly at the
    // inner edge.
    const QRect up(inner.right() + 1 - buttonWidth, inner.top(), buttonWidth, inner.height() / 2);
    switch (part) {
    case QStyle::SC_SpinBoxUp:
        return up;
    case QStyle::SC_SpinBoxDown:
        return up.translated(0, up.height());
    case QStyle::SC_SpinBoxEditField:
        return inner.adjusted(0, 0, -buttonWidth - 2, 0);
    default:
        return option.rect;
    }
}

// Arrow and edit field meet without overlapping: at a width of 100 the field covers 6 to 73 and
// the arrow 74 to 99.
QRect ComboBoxPart(const QStyleOptionComplex& option, QStyle::SubControl part)
{
    switch (part) {
    case QStyle::SC_ComboBoxArrow:
        return option.rect.adjusted(option.rect.width() - DropDownWidth, 0, 0, 0);
    case QStyle::SC_ComboBoxEditField:
        return option.rect.adjusted(InputPadding, 2, -DropDownWidth, -2);
    default:
        return option.rect;
    }
}

// The handle's length shows the share of the content that is visible. For a length of 200, a range
// of 0 to 900 and a page of 100, that is 200 * 100 / 1000 = 20, raised to 32. At position 450 the
// handle starts at 84, half of the 168 px left to travel. Positions count from 0, so the bar's
// rectangle is taken to start at the origin.
QRect ScrollBarPart(const QStyleOptionSlider& option, QStyle::SubControl part)
{
    constexpr int ShortestHandle = 32;
    const bool horizontal = option.orientation == Qt::Horizontal;
    const int length = horizontal ? option.rect.width() : option.rect.height();
    // Computed in 64 bits because the range of two ints can exceed an int. The lower bound of 1
    // prevents a division by zero when range and page are both empty.
    const qint64 whole = std::max<qint64>(1, qint64(option.maximum) - option.minimum + option.pageStep);
    // A bar shorter than the minimum handle is filled by it, so the travel never becomes negative.
    const int handle = std::min(length, std::max(ShortestHandle, int(qint64(length) * option.pageStep / whole)));
    const int start = QStyle::sliderPositionFromValue(option.minimum, option.maximum, option.sliderPosition,
                                                      length - handle, option.upsideDown);
    const auto span = [&](int from, int size) {
        return horizontal ? QRect(from, 0, size, option.rect.height()) : QRect(0, from, option.rect.width(), size);
    };
    switch (part) {
    case QStyle::SC_ScrollBarSlider:
        return span(start, handle);
    case QStyle::SC_ScrollBarSubPage:
        return span(0, start);
    case QStyle::SC_ScrollBarAddPage:
        return span(start + handle, length - start - handle);
    case QStyle::SC_ScrollBarGroove:
        return span(0, length);
    // The line buttons get an empty rectangle, so the bar has no arrows and the groove takes the
    // full length.
    default:
        return {};
    }
}

QSize ButtonSize(const QStyleOptionButton& option, const QSize& content)
{
    // A button with only an icon is square, with 16 px more if it opens a menu. With text, a
    // content width of 80 gives 106.
    if (option.text.isEmpty())
        return {theme::ControlHeight + (option.features & QStyleOptionButton::HasMenu ? 16 : 0), theme::ControlHeight};
    return {content.width() + 26, std::max(theme::ControlHeight, content.height() + theme::Gap)};
}

} // namespace

int Style::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const
{
    switch (metric) {
    case PM_DefaultFrameWidth:
        return qobject_cast<const QPlainTextEdit*>(widget) || qobject_cast<const QTextEdit*>(widget) ? 3 : 1;
    case PM_ButtonShiftHorizontal:
    case PM_ButtonShiftVertical:
    case PM_TabBarTabShiftVertical:
    case PM_TabBarTabOverlap:
    case PM_MenuHMargin:
        return 0;
    case PM_TabBarBaseOverlap:
    case PM_MenuPanelWidth:
        return 1;
    case PM_MenuVMargin:
        return 4;
    case PM_ToolTipLabelFrameWidth:
        return 5;
    case PM_FocusFrameHMargin:
        // Qt adds 1 to this margin when it lays out an item's text, so cells get 8 px on each
        // side.
        return qobject_cast<const QAbstractItemView*>(widget) ? 7 : 2;
    case PM_HeaderMargin:
    case PM_SplitterWidth:
    case PM_CheckBoxLabelSpacing:
    case PM_RadioButtonLabelSpacing:
    case PM_LayoutHorizontalSpacing:
    case PM_LayoutVerticalSpacing:
        return theme::Gap;
    case PM_ScrollBarExtent:
        return 12;
    case PM_IndicatorWidth:
    case PM_IndicatorHeight:
    case PM_ExclusiveIndicatorWidth:
    case PM_ExclusiveIndicatorHeight:
    case PM_SliderLength:
        return 16;
    case PM_SliderThickness:
        return 20;
    case PM_ButtonIconSize:
    case PM_SmallIconSize:
    case PM_TabBarIconSize:
        return theme::IconSize;
    case PM_TabBarTabHSpace:
        return 26;
    case PM_TabBarScrollButtonWidth:
        return 24;
    default:
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
}

int Style::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                     QStyleHintReturn* returnData) const
{
    switch (hint) {
    // Without the popup hint a combo box opens its list below itself instead of over the current
    // item.
    case SH_ComboBox_Popup:
    case SH_DialogButtonBox_ButtonsHaveIcons:
    case SH_UnderlineShortcut:
    case SH_EtchDisabledText:
    case SH_ItemView_ActivateItemOnSingleClick:
    case SH_ScrollBar_ContextMenu:
        return false;
    case SH_Menu_Scrollable:
        return true;
    case SH_Table_GridLineColor:
        // Hints can only return an int, so the colour travels as its packed value and Qt turns it
        // back into a colour.
        return int(theme::RowLine.rgba());
    // A left click beside the handle moves it straight to that point instead of by one page.
    case SH_Slider_AbsoluteSetButtons:
        return Qt::LeftButton;
    case SH_ToolTip_WakeUpDelay:
        return 450;
    default:
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
}

QSize Style::sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                              const QWidget* widget) const
{
    // Already includes Fusion's padding, so it serves where that width is kept. The cases that add
    // their own padding start from the bare content size; mixing the two would pad twice.
    const QSize standard = QProxyStyle::sizeFromContents(type, option, size, widget);
    switch (type) {
    case CT_PushButton:
        return ButtonSize(*qstyleoption_cast<const QStyleOptionButton*>(option), size);
    case CT_ToolButton:
        return (size + QSize(12, 6)).expandedTo({theme::ControlHeight, theme::ControlHeight});
    case CT_LineEdit:
        return {size.width() + 2 * InputPadding, std::max(theme::ControlHeight, size.height())};
    case CT_ComboBox:
    case CT_SpinBox:
        return {size.width() + 2 * InputPadding + DropDownWidth, theme::ControlHeight};
    case CT_TabBarTab:
        return {standard.width(), 40};
    case CT_ItemViewItem:
    case CT_HeaderSection:
        return standard.expandedTo({0, theme::RowHeight});
    case CT_ProgressBar:
        return {standard.width(), 18};
    case CT_MenuItem:
        // PaintMenuItem draws a 1 px line in the middle of the 9 px, which leaves 4 px above and
        // below. The width hardly matters, as the widest entry sets that of the menu.
        if (qstyleoption_cast<const QStyleOptionMenuItem*>(option)->menuItemType == QStyleOptionMenuItem::Separator)
            return {1, 9};
        return {std::max(160, size.width() + MenuTextIndent + 2 * theme::Padding), theme::RowHeight};
    default:
        return standard;
    }
}

QRect Style::subElementRect(SubElement element, const QStyleOption* option, const QWidget* widget) const
{
    const QRect standard = QProxyStyle::subElementRect(element, option, widget);
    const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option);
    // The same lineWidth test decides in drawPrimitive whether an input is painted, so frameless
    // editors keep the standard text area.
    if (element == SE_LineEditContents && frame && frame->lineWidth > 0)
        return option->rect.adjusted(InputPadding, 1, -InputPadding, -1);
    // The intersection keeps the shifted bar from reaching past the widget's right edge.
    if (element == SE_TabWidgetTabBar)
        return standard.translated(theme::Gap / 2, 0).intersected(option->rect);
    // Starts one pixel lower, so that the page does not cover the line PE_FrameTabWidget draws
    // along the top.
    if (element == SE_TabWidgetTabContents)
        return subElementRect(SE_TabWidgetTabPane, option, widget).adjusted(0, 1, 0, 0);
    if (element == SE_HeaderArrow)
        return {option->rect.right() - 18, option->rect.top(), 14, option->rect.height()};
    if (element == SE_HeaderLabel) {
        // Room for the arrow is taken only from the sorted column. At a width of 100 its label
        // ends at 77 and the arrow begins at 81.
        const bool sorted =
            qstyleoption_cast<const QStyleOptionHeader*>(option)->sortIndicator != QStyleOptionHeader::None;
        return option->rect.adjusted(theme::Gap, 0, sorted ? -22 : -theme::Gap, 0);
    }
    return standard;
}

QRect Style::subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                            const QWidget* widget) const
{
    // The control is tested besides the option type, since one type can serve several controls: a
    // QSlider also comes with QStyleOptionSlider, but its parts belong to the base style.
    if (const auto* spinBox = qstyleoption_cast<const QStyleOptionSpinBox*>(option); spinBox && control == CC_SpinBox)
        return SpinBoxPart(*spinBox, part);
    if (const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option); bar && control == CC_ScrollBar)
        return ScrollBarPart(*bar, part);
    if (control == CC_ComboBox)
        return ComboBoxPart(*option, part);
    return QProxyStyle::subControlRect(control, option, part, widget);
}

} // namespace korvane
