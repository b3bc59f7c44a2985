/*
 * The common behaviour of boxes whose value is picked and not typed. Mouse, keys and search button
 * lead to StartPick, which runs the derived class's Pick; that can open a list with PickFrom and
 * wait for the entry. The derived class keeps the value itself and calls ShowName to update the
 * text and the clear button.
 */
#include "controls/inputs/PickBox.h"

#include "ui/InputAction.h"

#include <QAction>
#include <QKeyEvent>

namespace korvane {

PickBox::PickBox(const QString& icon)
    : m_search(AddInputAction(this, "btnSearch", icon, "Auswählen", [this] { StartPick(); })),
      m_clear(AddInputAction(this, "btnClear", "close", "Auswahl entfernen", [this] { ClearValue(); }))
{
    // Not "read-only", which would look locked: every way of changing the text is closed instead.
    setAcceptDrops(false);
    setCursor(Qt::ArrowCursor);
    m_clear->setVisible(false);
}

void PickBox::SetAllowed(bool picking, bool clearing)
{
    m_search->setVisible(picking);
    m_mayClear = clearing;
    // This can hide the clear button but not bring it back, since only ShowName is told whether
    // there is a value.
    m_clear->setVisible(clearing && m_clear->isVisible());
    setEnabled(picking || clearing);
}

void PickBox::CancelPick()
{
    m_pick.Cancel();
    if (m_list)
        m_list->Close();
}

Handler PickBox::StartPick()
{
    co_await m_pick.Begin();
    // Clicks and keys arrive here even without the search button, as in a box that may only be
    // cleared.
    if (m_search->isVisible())
        co_await Pick();
}

Task<std::optional<NamedItems>> PickBox::PickFrom(PickList* list)
{
    const LayerAnswer<NamedItems> picked(list);
    connect(list, &PickList::Picked, list, [picked](const NamedItems& item) { picked.Give(item); });
    m_list = list;
    // As wide as the box within limits: a box of 150 gets a list of 240, one of 900 a list of 480.
    list->SetPreferredSize(std::clamp(width(), 240, 480));
    list->ShowAt(this);
    return picked.Result();
}

void PickBox::ShowName(const QString& name, bool hasValue)
{
    setText(name);
    // setText leaves the cursor at the end, which would scroll the start of a long name out of
    // sight.
    setCursorPosition(0);
    m_clear->setVisible(hasValue && m_mayClear);
}

void PickBox::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        StartPick();
}

void PickBox::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    if (key == Qt::Key_Space || key == Qt::Key_Down || key == Qt::Key_F4)
        StartPick();
    else if ((key == Qt::Key_Delete || key == Qt::Key_Backspace) && m_clear->isVisible())
        ClearValue();
    else if (event->matches(QKeySequence::Copy))
        copy();
    else
        event->ignore();
}

} // namespace korvane
