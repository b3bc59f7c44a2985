#pragma once

#include "controls/inputs/PickList.h"

#include <QLineEdit>

namespace korvane {

/// What all select boxes look like: a name that cannot be typed, a button that picks and one that clears. A click,
/// Space, Down or F4 picks; Delete clears.
class PickBox : public QLineEdit
{
    Q_OBJECT

public:
    /// For users who may see the value, and do one of the two or neither.
    void SetAllowed(bool picking, bool clearing);
    /// A picker that is still open has no effect any more.
    void CancelPick();

protected:
    explicit PickBox(const QString& icon = "expand_more");

    virtual Handler Pick() = 0;
    virtual void ClearValue() = 0;

    /// Opens the list below the box. Nothing when it is closed without a pick.
    Task<std::optional<NamedItems>> PickFrom(PickList* list);
    /// The list that PickFrom has opened, while it is open.
    PickList* OpenList() const { return m_list; }
    /// Shows the text, and the clear button if there is a value.
    void ShowName(const QString& name, bool hasValue);

    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent*) override {}
    void contextMenuEvent(QContextMenuEvent*) override {}
    void inputMethodEvent(QInputMethodEvent*) override {}

private:
    Handler StartPick();

    QAction* m_search;
    QAction* m_clear;
    QPointer<PickList> m_list;
    LatestLoad m_pick;
    bool m_mayClear = true;
};

} // namespace korvane
