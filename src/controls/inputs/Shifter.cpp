/*
 * Builds two list panes and moves entries from one to the other. Each pane keeps a vector of
 * entries beside its list widget, and row n of the widget stands for entry n of the vector, so the
 * two have to change together. Button, double click and Enter all end in MoveFrom, which either
 * moves the row at once or only emits MoveAsked and leaves the rest to a later call of Move.
 * Completed moves are reported by MoveRow alone.
 */
#include "controls/inputs/Shifter.h"

#include "ui/Buttons.h"
#include "ui/Labels.h"
#include "ui/Layout.h"
#include "ui/StateOverlay.h"

#include <QKeyEvent>
#include <QListWidget>
#include <QScrollBar>

namespace korvane {

Shifter::Shifter()
{
    using namespace ui;
    QWidget* left = Build(m_left, "Left", IconButton("btnAdd", "arrow_forward", "Zuordnen", theme::Accent));
    QWidget* right =
        Build(m_right, "Right", IconButton("btnRemove", "arrow_back", "Zuordnung entfernen", theme::Accent));
    // Build has to run for both sides first, as it sets the button pointers used here.
    Row{Grow(left), ui::Column{Stretch(), m_left.button, m_right.button, Stretch()}, Grow(right)}.AttachTo(this);
    m_left.state->SetEmptyText("done_all", "Keine weiteren Einträge");
    m_right.state->SetEmptyText("playlist_add", "Nichts zugeordnet", "Doppelklicken Sie links auf einen Eintrag.");
    SetCaptions("Verfügbar", "Zugeordnet");
    SetCollections({}, {});
}

QWidget* Shifter::Build(Side& side, const QString& name, QToolButton* button)
{
    side.caption = ui::Named(name.toLower() + "Caption", ui::Label({}, theme::StrongFont()));
    side.list = ui::Named("listbox" + name, new QListWidget);
    side.list->setUniformItemSizes(true);
    side.list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    side.list->installEventFilter(this);
    side.state = new StateOverlay(side.list);
    // The reference stays valid in the handlers because the sides are members of this widget.
    side.button = ui::OnClick(button, this, [this, &side] { MoveFrom(side); });
    connect(side.list, &QListWidget::doubleClicked, this, [this, &side] { MoveFrom(side); });
    connect(side.list, &QListWidget::itemSelectionChanged, button,
            [button, list = side.list] { button->setEnabled(!list->selectedItems().isEmpty()); });
    return ui::Column{side.caption, ui::Grow(side.list)}.ToWidget();
}

void Shifter::SetCaptions(const QString& left, const QString& right)
{
    m_left.caption->setText(left);
    m_left.list->setAccessibleName(left);
    m_right.caption->setText(right);
    m_right.list->setAccessibleName(right);
}

void Shifter::SetCollections(std::vector<NamedItems> left, std::vector<NamedItems> right)
{
    Fill(m_left, std::move(left));
    Fill(m_right, std::move(right));
}

void Shifter::SetBusy(bool busy)
{
    m_left.state->SetBusy(busy);
    m_right.state->SetBusy(busy);
}

void Shifter::Fill(Side& side, std::vector<NamedItems> items)
{
    // Scroll position and selection are read before the list is cleared, so that a refresh leaves
    // the user where they were.
    const int scrolled = side.list->verticalScrollBar()->value();
    const QString selected = side.list->selectedItems().isEmpty() ? QString() : side.list->currentItem()->text();
    side.items = std::move(items);
    side.list->clear();
    for (const NamedItems& item : side.items) {
        side.list->addItem(item.Name);
        // The selection is found again by name; where several entries share it, the last one ends
        // up selected.
        if (!selected.isEmpty() && item.Name == selected)
            side.list->setCurrentRow(side.list->count() - 1);
    }
    // Lays the new rows out at once. Otherwise the scroll bar could still have the range of the
    // emptied list and cut the restored value down.
    side.list->doItemsLayout();
    side.list->verticalScrollBar()->setValue(scrolled);
    side.state->SetEmpty(side.items.empty());
    // Clearing a list resets its selection without a signal, so the button is brought into line
    // here.
    side.button->setEnabled(!side.list->selectedItems().isEmpty());
}

void Shifter::MoveFrom(Side& side)
{
    if (side.list->selectedItems().isEmpty())
        return;
    const int row = side.list->row(side.list->selectedItems().first());
    if (m_movesOnRequest)
        emit MoveAsked(side.items[row], &side == &m_left);
    else
        MoveRow(side, row);
}

void Shifter::Move(const NamedItems& item, bool assign)
{
    Side& side = assign ? m_left : m_right;
    // An entry that has left its side meanwhile is not found, and the call then does nothing and
    // emits nothing.
    const auto found = std::ranges::find_if(side.items, [&item](const NamedItems& entry) {
        return entry.Id == item.Id && entry.TechnicalName == item.TechnicalName && entry.Name == item.Name;
    });
    if (found != side.items.end())
        MoveRow(side, int(found - side.items.begin()));
}

void Shifter::MoveRow(Side& side, int row)
{
    Side& other = &side == &m_left ? m_right : m_left;
    // A copy, because the erase below destroys the entry while the signals still need its id and
    // name.
    const NamedItems item = side.items[row];
    other.items.push_back(item);
    side.items.erase(side.items.begin() + row);
    // takeItem gives up ownership of the row and addItem takes it over. Moving row 1 of A, B, C to
    // a side holding D leaves A, C and D, B, in the vectors as in the widgets.
    other.list->addItem(side.list->takeItem(row));
    other.list->scrollToBottom();
    other.state->SetEmpty(false);
    side.state->SetEmpty(side.items.empty());
    side.button->setEnabled(!side.list->selectedItems().isEmpty());

    // The signals come last, so a slot that reads the collections already sees the entry on its
    // new side.
    if (&side == &m_right) {
        emit ItemRemoved(item.Id);
    } else {
        emit ItemAdded(item.Id);
        emit StringItemAdded(item.Name);
    }
}

bool Shifter::eventFilter(QObject* watched, QEvent* event)
{
    const int key = event->type() == QEvent::KeyPress ? static_cast<QKeyEvent*>(event)->key() : 0;
    if (key != Qt::Key_Return && key != Qt::Key_Enter)
        return false;
    // The filter is installed on the two lists only, so what is not the left one is the right one.
    // Enter is consumed even when nothing is selected.
    MoveFrom(watched == m_left.list ? m_left : m_right);
    return true;
}

} // namespace korvane
