#include "ui/Icons.h"
#include "ui/Painting.h"
#include "ui/style/Painters.h"

#include <QAbstractItemView>
#include <QDateTimeEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QStackedWidget>

namespace korvane::style {
namespace {

ButtonKind KindOf(const QWidget* widget)
{
    return widget ? ButtonKind(widget->property(ButtonKindProperty).toInt()) : ButtonKind::Secondary;
}

QColor LabelColor(const QStyleOption& option, ButtonKind kind)
{
    if (!Has(option, QStyle::State_Enabled))
        return theme::TextDisabled;
    switch (kind) {
    case ButtonKind::Primary:
    case ButtonKind::OnAccent:
        return theme::OnAccent;
    case ButtonKind::Danger:
        return theme::Danger;
    case ButtonKind::Quiet:
        return theme::Accent;
    case ButtonKind::Secondary:
        break;
    }
    return Has(option, QStyle::State_On) ? theme::Accent : option.palette.color(QPalette::ButtonText);
}

QColor GlyphColor(const QStyleOption& option)
{
    return Has(option, QStyle::State_Enabled) ? theme::TextSecondary : theme::TextDisabled;
}

QColor BorderColor(const QStyleOption& option, const QWidget* widget)
{
    if (!Has(option, QStyle::State_Enabled))
        return theme::Hairline;
    if (widget && widget->property(InvalidProperty).toBool())
        return theme::Danger;
    if (Has(option, QStyle::State_HasFocus))
        return theme::Accent;
    return IsHovered(option) ? theme::BorderStrong : theme::Border;
}

QRectF IndicatorRect(const QStyleOption& option)
{
    const int side = std::min({16, option.rect.width(), option.rect.height()});
    return QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, {side, side}, option.rect);
}

void PaintIndicator(QPainter& painter, const QStyleOption& option, bool on, qreal radius)
{
    const bool enabled = Has(option, QStyle::State_Enabled);
    const QColor fill = !on       ? (enabled ? theme::Surface : theme::Canvas)
                        : enabled ? theme::Accent
                                  : theme::TextDisabled;
    const QColor border = on ? fill : IsHovered(option) ? theme::Accent : enabled ? theme::BorderStrong : theme::Border;
    ui::PaintBox(painter, IndicatorRect(option), fill, border, radius);
}

} // namespace

void PaintButton(QPainter& painter, const QStyleOption& option, const QWidget* widget)
{
    const ButtonKind kind = KindOf(widget);
    const bool down = Has(option, QStyle::State_Sunken);
    const bool hovered = IsHovered(option);
    if (kind == ButtonKind::Quiet || kind == ButtonKind::OnAccent)
        return PaintToolButton(painter, option, widget);

    if (!Has(option, QStyle::State_Enabled))
        ui::PaintBox(painter, option.rect, theme::Canvas, theme::Hairline);
    else if (kind == ButtonKind::Primary)
        ui::PaintBox(painter, option.rect, down ? theme::AccentDark : hovered ? theme::AccentHover : theme::Accent);
    else if (kind == ButtonKind::Danger && (hovered || down))
        ui::PaintBox(painter, option.rect, theme::DangerSoft, theme::Danger);
    else if (Has(option, QStyle::State_On))
        ui::PaintBox(painter, option.rect, theme::AccentSoft, theme::Accent);
    else
        ui::PaintBox(painter, option.rect,
                     down      ? theme::Hairline
                     : hovered ? theme::Canvas
                               : theme::Surface,
                     hovered ? theme::BorderStrong : theme::Border);

    if (HasKeyboardFocus(option) && kind == ButtonKind::Primary)
        ui::PaintBox(painter, option.rect.adjusted(2, 2, -2, -2), Qt::transparent, theme::OnAccentMuted, 2);
    else if (HasKeyboardFocus(option))
        ui::PaintBox(painter, option.rect, theme::Hover, theme::Accent);
}

void PaintButtonLabel(QPainter& painter, const QStyleOptionButton& option, const QWidget* widget)
{
    const QColor color = LabelColor(option, KindOf(widget));
    QRect area = option.rect;
    if (option.features & QStyleOptionButton::HasMenu) {
        area.setRight(area.right() - 14);
        ui::PaintChevron(painter, QRect(area.right() - 4, area.top(), 12, area.height()), Qt::DownArrow, color, 3.5);
    }
    const int textWidth = option.fontMetrics.size(Qt::TextHideMnemonic, option.text).width();
    const int iconWidth =
        option.icon.isNull() ? 0 : option.iconSize.width() + (option.text.isEmpty() ? 0 : ButtonIconGap);
    const int left =
        area.left() + std::max(0, (area.width() - textWidth - iconWidth) / 2 - (iconWidth && textWidth ? 2 : 0));
    option.icon.paint(&painter, QRect(left, area.top(), option.iconSize.width(), area.height()), Qt::AlignCenter,
                      Has(option, QStyle::State_Enabled) ? QIcon::Normal : QIcon::Disabled,
                      Has(option, QStyle::State_On) ? QIcon::On : QIcon::Off);
    area.setLeft(left + iconWidth);
    painter.save();
    painter.setPen(color);
    painter.drawText(area, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextHideMnemonic, option.text);
    painter.restore();
}

void PaintToolButton(QPainter& painter, const QStyleOption& option, const QWidget* widget)
{
    const bool down = Has(option, QStyle::State_Sunken);
    const bool on = Has(option, QStyle::State_On);
    const bool onAccent = KindOf(widget) == ButtonKind::OnAccent;
    QColor fill = Qt::transparent;
    if (onAccent && (down || IsHovered(option)))
        fill = theme::HoverOnAccent;
    else if (!onAccent && (down || on || IsHovered(option)))
        fill = down ? theme::Pressed : on ? theme::Selection : theme::Hover;
    const QColor focusRing = onAccent ? theme::OnAccentMuted : theme::Accent;
    ui::PaintBox(painter, option.rect, fill, HasKeyboardFocus(option) ? focusRing : QColor(Qt::transparent));
}

void PaintCheckBox(QPainter& painter, const QStyleOption& option)
{
    const bool partial = Has(option, QStyle::State_NoChange);
    const bool on = partial || Has(option, QStyle::State_On);
    PaintIndicator(painter, option, on, 3);
    if (!on)
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(theme::OnAccent, 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.translate(IndicatorRect(option).center());
    painter.drawPolyline(partial ? QPolygonF{QPointF(-3.5, 0), QPointF(3.5, 0)}
                                 : QPolygonF{QPointF(-3.8, 0.2), QPointF(-1.2, 2.8), QPointF(3.8, -2.8)});
    painter.restore();
}

void PaintRadioButton(QPainter& painter, const QStyleOption& option)
{
    const bool on = Has(option, QStyle::State_On);
    PaintIndicator(painter, option, on, 8);
    if (on)
        ui::PaintBox(painter, IndicatorRect(option).adjusted(5, 5, -5, -5), theme::OnAccent, Qt::transparent, 3);
}

void PaintInput(QPainter& painter, const QStyleOption& option, const QWidget* widget)
{
    const bool writable = Has(option, QStyle::State_Enabled) && !Has(option, QStyle::State_ReadOnly);
    const QColor fill = writable ? option.palette.base().color() : theme::Canvas;
    ui::PaintBox(painter, option.rect, fill, BorderColor(option, widget));
    if (writable && Has(option, QStyle::State_HasFocus))
        ui::PaintBox(painter, option.rect.adjusted(1, 1, -1, -1), Qt::transparent, theme::Selection, theme::Radius - 1);
}

void PaintFrame(QPainter& painter, const QStyleOption& option, const QWidget* widget)
{
    // A list shows the keyboard's focus with a ring round its current row; one without a current row, an empty one
    // say, shows it on its frame.
    const auto* view = qobject_cast<const QAbstractItemView*>(widget);
    if (view && HasKeyboardFocus(option) && !view->currentIndex().isValid())
        ui::PaintBox(painter, option.rect, Qt::transparent, theme::Accent, 2);
    else if (qobject_cast<const QPlainTextEdit*>(widget) || qobject_cast<const QTextEdit*>(widget))
        ui::PaintBox(painter, option.rect, theme::Surface, BorderColor(option, widget));
    else if (widget && widget->isWindow())
        ui::PaintBox(painter, option.rect, Qt::transparent, theme::Border, 0);
    else if (!widget || !qobject_cast<const QStackedWidget*>(widget->parent())) // A tab's page needs no second frame.
        ui::PaintBox(painter, option.rect, Qt::transparent, theme::Hairline, 2);
}

void PaintComboBox(QPainter& painter, const QStyleOptionComboBox& option, const QWidget* widget)
{
    if (option.frame)
        PaintInput(painter, option, widget);
    const QRectF button(option.rect.right() - DropDownWidth, option.rect.top(), DropDownWidth, option.rect.height());
    if (qobject_cast<const QDateTimeEdit*>(widget))
        ui::PaintIcon(painter, button.adjusted(5, 0, -5, 0), "event", GlyphColor(option));
    else
        ui::PaintChevron(painter, button, Qt::DownArrow, GlyphColor(option));
}

void PaintSpinBox(QPainter& painter, const QStyleOptionSpinBox& option, const QStyle& style, const QWidget* widget)
{
    if (option.frame)
        PaintInput(painter, option, widget);
    if (option.buttonSymbols == QAbstractSpinBox::NoButtons)
        return;
    const auto paintButton = [&](QStyle::SubControl part, QAbstractSpinBox::StepEnabledFlag step, Qt::ArrowType arrow) {
        const QRect rect = style.subControlRect(QStyle::CC_SpinBox, &option, part, widget);
        if (IsHovered(option) && option.activeSubControls == part)
            ui::PaintBox(painter, rect, theme::Hover, Qt::transparent, 2);
        ui::PaintChevron(painter, rect, arrow, option.stepEnabled & step ? GlyphColor(option) : theme::Border, 3);
    };
    paintButton(QStyle::SC_SpinBoxUp, QAbstractSpinBox::StepUpEnabled, Qt::UpArrow);
    paintButton(QStyle::SC_SpinBoxDown, QAbstractSpinBox::StepDownEnabled, Qt::DownArrow);
}

void PaintSlider(QPainter& painter, const QStyleOptionSlider& option, const QRect& handle)
{
    const QColor color = Has(option, QStyle::State_Enabled) ? theme::Accent : theme::TextDisabled;
    const QPointF knob = QRectF(handle).center();
    const QRectF area = option.rect;
    const bool horizontal = option.orientation == Qt::Horizontal;
    const QRectF track = horizontal ? QRectF(area.left() + 2, knob.y() - 2, area.width() - 4, 4)
                                    : QRectF(knob.x() - 2, area.top() + 2, 4, area.height() - 4);
    QRectF filled = track;
    if (horizontal)
        filled.setRight(knob.x());
    else
        filled.setTop(knob.y());
    ui::PaintBox(painter, track, theme::Hairline, Qt::transparent, 2);
    ui::PaintBox(painter, filled, color, Qt::transparent, 2);

    const auto disc = [&](qreal radius, const QColor& fill) {
        ui::PaintBox(painter, {knob.x() - radius, knob.y() - radius, 2 * radius, 2 * radius}, fill, Qt::transparent,
                     radius);
    };
    disc(8, color);
    disc(IsHovered(option) || HasKeyboardFocus(option) ? 4 : 6, theme::Surface);
}

} // namespace korvane::style
