/*
 * Shows a NavMenu as one flat list in which headings and entries are both rows, told apart by
 * whether PageRole holds a value. SetMenu creates the rows, EntryDelegate paints them, and clicks
 * and keys meet in Invoke, which emits the page name. Input does not move the selection: the owner
 * sets it through SelectFirstOf once the page is known.
 */
#include "app/NavMenuListView.h"

#include "core/Lang.h"
#include "ui/Icons.h"
#include "ui/PageRegistry.h"
#include "ui/Painting.h"
#include "ui/style/Painters.h"

#include <QKeyEvent>
#include <QPainter>
#include <QStyledItemDelegate>

namespace korvane {
namespace {

/// Headings have no page.
enum Role { PageRole = Qt::UserRole, IconRole };

constexpr int NarrowestWithLabels = 120;

class EntryDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // A width of 0 asks for nothing, since the list stretches its rows to the viewport; long
    // labels thus never widen the content.
    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override { return {0, theme::RowHeight}; }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // Decided afresh at each paint from the row's own width, so there is no mode to keep in
        // step with the pane.
        const bool narrow = option.rect.width() < NarrowestWithLabels;
        if (index.data(PageRole).isValid())
            PaintEntry(*painter, option, index, narrow);
        else if (!narrow)
            ui::PaintText(*painter, option.rect.adjusted(17, 0, 0, -4), index.data().toString().toUpper(),
                          theme::Font(10, QFont::DemiBold), theme::TextSecondary, Qt::AlignBottom);
        else
            painter->fillRect(14, option.rect.center().y(), 24, 1, theme::Hairline);
    }

private:
    static void PaintEntry(QPainter& painter, const QStyleOptionViewItem& option, const QModelIndex& index, bool narrow)
    {
        const bool selected = style::Has(option, QStyle::State_Selected);
        // The icon starts 9 pixels into the box. A narrow box is IconSize + 18 wide, which leaves
        // 9 on both sides; in the wide form the text starts at IconSize + 19, which is 10 after
        // the icon.
        QRect box = option.rect.adjusted(theme::Gap, 1, -4, -1);
        if (narrow)
            box.setWidth(theme::IconSize + 18);
        const QColor fill = selected ? theme::Selection : style::IsHovered(option) ? theme::Hover : Qt::transparent;
        ui::PaintBox(painter, box, fill, style::HasKeyboardFocus(option) ? theme::Accent : Qt::transparent);
        ui::PaintIcon(painter, QRect(box.left() + 9, box.top(), theme::IconSize, box.height()),
                      index.data(IconRole).toString(), selected ? theme::Accent : theme::TextSecondary);
        if (!narrow)
            ui::PaintText(painter, box.adjusted(theme::IconSize + 19, 0, 0, 0), index.data().toString(),
                          selected ? theme::StrongFont() : theme::Font(), selected ? theme::Accent : theme::Text);
    }
};

} // namespace

NavMenuListView::NavMenuListView()
{
    setObjectName("NavMenuList");
    setAccessibleName("Menü");
    setFrameShape(NoFrame);
    // The view does not take ownership of a delegate, so the parent is what frees it.
    setItemDelegate(new EntryDelegate(this));
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollMode(ScrollPerPixel);
    // The mark shows where the user is, so it follows the frame and not the keyboard's way through the list.
    setSelectionMode(NoSelection);
    connect(this, &QListWidget::itemClicked, this, &NavMenuListView::Invoke);
}

void NavMenuListView::SetMenu(const NavMenu& menu)
{
    clear();
    QString group;
    for (const NavMenuItem& entry : menu) {
        // Skipped before the group is compared, so a group without any registered page leaves no
        // heading behind.
        if (!PageRegistry::Contains(entry.DestPage))
            continue;
        // The exchange stores the new group and returns the one before, so a heading appears at
        // the first entry and at each change. Without flags the row is disabled, and the arrow
        // keys pass over it.
        if (std::exchange(group, entry.Group) != entry.Group)
            (new QListWidgetItem(group, this))->setFlags(Qt::NoItemFlags);
        auto* item = new QListWidgetItem(Lang::GetString(entry.Label), this);
        // Names the page while only its icon is visible.
        item->setToolTip(item->text());
        item->setData(PageRole, entry.DestPage);
        item->setData(IconRole, entry.Icon);
    }
}

QStringList NavMenuListView::Labels() const
{
    QStringList labels;
    for (int row = 0; row < count(); ++row) {
        if (item(row)->data(PageRole).isValid())
            labels << item(row)->text();
    }
    return labels;
}

void NavMenuListView::SelectFirstOf(const QStringList& pageNames)
{
    // The order of the names decides, not the order of the rows.
    for (const QString& pageName : pageNames) {
        const QModelIndexList found = model()->match(model()->index(0, 0), PageRole, pageName, 1, Qt::MatchExactly);
        // Goes to the selection model directly, because under NoSelection the view's own
        // setCurrentItem would select nothing.
        if (!found.isEmpty())
            return selectionModel()->setCurrentIndex(found.first(), QItemSelectionModel::ClearAndSelect);
    }
    selectionModel()->clearSelection();
}

void NavMenuListView::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Space || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        Invoke(currentItem());
    else
        QListWidget::keyPressEvent(event);
}

void NavMenuListView::Invoke(const QListWidgetItem* item)
{
    // The current item may be null, and a heading has no page; both are ignored.
    if (item && item->data(PageRole).isValid())
        emit ItemInvoked(item->data(PageRole).toString());
}

} // namespace korvane
