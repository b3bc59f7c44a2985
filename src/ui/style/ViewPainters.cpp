/*
 * Paints the pieces of scrolling and list-like widgets, each from its option alone and from back
 * to front, so that later calls cover earlier ones. Positions inside a piece are fixed pixel
 * offsets that suit the sizes the style reports for it, so the two need changing together. Only
 * the menu painter alters the painter's font and pen itself, and it restores them afterwards.
 */
#include "ui/Icons.h"
#include "ui/Painting.h"
#include "ui/style/Painters.h"

#include <QPainter>
#include <QTreeView>

namespace korvane::style {

void PaintScrollBar(QPainter& painter, const QStyleOptionSlider& option, const QRect& handle)
{
    // With nothing to scroll, no handle is drawn.
    if (option.minimum == option.maximum)
        return;
    // Pressed counts as active too, as the pointer may leave the bar during a drag. In a bar 12 px
    // thick the handle grows from 6 to 8 px, and the radius of 6 - inset stays half of that, which
    // keeps the ends round.
    const bool active = IsHovered(option) || Has(option, QStyle::State_Sunken);
    const int inset = active ? 2 : 3;
    ui::PaintBox(painter, handle.adjusted(inset, inset, -inset, -inset), active ? theme::BorderStrong : theme::Border,
                 Qt::transparent, 6 - inset);
}

void PaintProgress(QPainter& painter, const QStyleOptionProgressBar& option)
{
    constexpr int Thickness = 6;
    QRectF track(option.rect.left(), QRectF(option.rect).center().y() - Thickness / 2, option.rect.width(), Thickness);
    if (option.textVisible && !option.text.isEmpty()) {
        // At least 44 px are reserved for the text, so the track does not change its length while
        // a short percentage gains a digit.
        track.setRight(track.right() - std::max(44, option.fontMetrics.horizontalAdvance(option.text) + theme::Gap));
        ui::PaintText(painter, option.rect, option.text, theme::SmallFont(), theme::TextSecondary, Qt::AlignRight);
    }
    ui::PaintBox(painter, track, theme::Hairline, Qt::transparent, Thickness / 2);
    // Covers the busy state, where both limits are 0: only the empty track shows, and the division
    // below never meets a zero range.
    if (option.maximum <= option.minimum || option.progress <= option.minimum)
        return;
    // From 0 to 200 with a progress of 50, a track of 100 px is filled for 25 px.
    track.setWidth(track.width() * (option.progress - option.minimum) / (option.maximum - option.minimum));
    ui::PaintBox(painter, track, theme::Accent, Qt::transparent, Thickness / 2);
}

void PaintTab(QPainter& painter, const QStyleOptionTab& option)
{
    // A TabHeader stands in for the text and paints its own marker.
    if (option.text.isEmpty() && option.leftButtonSize.isValid())
        return;
    const QRect rect = option.rect;
    if (HasKeyboardFocus(option) || (IsHovered(option) && !Has(option, QStyle::State_Selected)))
        ui::PaintBox(painter, rect.adjusted(2, 5, -2, -5), theme::Hover);
    // The marker takes the last three pixel rows of the tab, below the hover box, which ends 5 px
    // above the edge.
    if (Has(option, QStyle::State_Selected))
        ui::PaintBox(painter, QRect(rect.left() + 8, rect.bottom() - 2, rect.width() - 16, 3), theme::Accent,
                     Qt::transparent, 1.5);
}

void PaintHeaderSection(QPainter& painter, const QStyleOption& option)
{
    const QRect rect = option.rect;
    painter.fillRect(rect, IsHovered(option) ? theme::RowLine : theme::SurfaceMuted);
    painter.fillRect(rect.left(), rect.bottom(), rect.width(), 1, theme::Hairline);
    // The empty area behind the last section is painted here as well and may come with a plain
    // option. The cast then gives null and no divider is drawn.
    const auto* section = qstyleoption_cast<const QStyleOptionHeader*>(&option);
    if (section && section->position != QStyleOptionHeader::End &&
        section->position != QStyleOptionHeader::OnlyOneSection)
        painter.fillRect(rect.right(), rect.top() + 8, 1, rect.height() - 16, theme::Hairline);
}

void PaintItemBackground(QPainter& painter, const QStyleOptionViewItem& option)
{
    // The model's own colour lies at the bottom, with selection or hover over it; a selected row
    // shows no hover.
    if (option.backgroundBrush.style() != Qt::NoBrush)
        painter.fillRect(option.rect, option.backgroundBrush);
    if (Has(option, QStyle::State_Selected))
        painter.fillRect(option.rect, option.palette.highlight());
    else if (IsHovered(option))
        painter.fillRect(option.rect, theme::Hover);
    // Painted last, so that the line also shows on selected rows. Trees have no grid of their own,
    // whereas tables get the same colour through SH_Table_GridLineColor.
    if (qobject_cast<const QTreeView*>(option.widget))
        painter.fillRect(option.rect.left(), option.rect.bottom(), option.rect.width(), 1, theme::RowLine);
}

void PaintMenuItem(QPainter& painter, const QStyleOptionMenuItem& option)
{
    const QRect rect = option.rect;
    if (option.menuItemType == QStyleOptionMenuItem::Separator) {
        painter.fillRect(rect.left(), rect.center().y(), rect.width(), 1, theme::Hairline);
        return;
    }
    const bool enabled = Has(option, QStyle::State_Enabled);
    if (enabled && Has(option, QStyle::State_Selected))
        ui::PaintBox(painter, rect.adjusted(4, 0, -4, 0), theme::AccentSoft);

    const QRect iconRect(rect.left() + 12, rect.top(), theme::IconSize, rect.height());
    // The check mark takes the icon's place, so a checked entry does not show its icon.
    if (option.checked)
        ui::PaintIcon(painter, iconRect, "check", enabled ? theme::Accent : theme::TextDisabled);
    else
        option.icon.paint(&painter, iconRect, Qt::AlignCenter, enabled ? QIcon::Normal : QIcon::Disabled);
    if (option.menuItemType == QStyleOptionMenuItem::SubMenu)
        ui::PaintChevron(painter, rect.adjusted(rect.width() - 30, 0, 0, 0), Qt::RightArrow);

    const QRect textRect = rect.adjusted(MenuTextIndent, 0, -theme::Padding, 0);
    // The same painter may go on to draw the next entry, so font and pen must not leak out.
    painter.save();
    painter.setFont(option.font);
    painter.setPen(enabled ? theme::Text : theme::TextDisabled);
    // Qt passes label and shortcut in one string with a tab between them: "&Open\tCtrl+O" gives
    // "Open" on the left and "Ctrl+O" on the right. Without a tab the second part is empty. Only
    // the label hides its mnemonic mark, so a "&" in a shortcut stays.
    painter.drawText(textRect, Qt::AlignVCenter | Qt::TextHideMnemonic | Qt::TextSingleLine,
                     option.text.section('\t', 0, 0));
    painter.setPen(theme::TextDisabled);
    painter.drawText(textRect, Qt::AlignVCenter | Qt::AlignRight, option.text.section('\t', 1));
    painter.restore();
}

void PaintSplitter(QPainter& painter, const QStyleOption& option)
{
    const bool active = IsHovered(option) || Has(option, QStyle::State_Sunken);
    const QSize grip(2, active ? 56 : 28);
    // For panes side by side the state is horizontal and the grip stands upright, 2 by 28 px; for
    // stacked panes it is turned.
    const QSize size = Has(option, QStyle::State_Horizontal) ? grip : grip.transposed();
    ui::PaintBox(painter, QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size, option.rect),
                 active ? theme::Accent : theme::Border, Qt::transparent, 1);
}

} // namespace korvane::style
