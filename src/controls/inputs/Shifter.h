#pragma once

#include "controls/inputs/NamedItems.h"

#include <QWidget>
#include <vector>

class QLabel;
class QListWidget;
class QToolButton;

namespace korvane {

class StateOverlay;

/// Two lists side by side: what can be assigned, and what is. A button, a double click or Enter moves an entry to the
/// end of the other list; storing that is the host's work. A host that stores first asks for `SetMovesByHost`.
class Shifter : public QWidget
{
    Q_OBJECT

public:
    Shifter();

    void SetCaptions(const QString& left, const QString& right);
    void SetCollections(std::vector<NamedItems> left, std::vector<NamedItems> right);
    const std::vector<NamedItems>& LeftCollection() const { return m_left.items; }
    const std::vector<NamedItems>& RightCollection() const { return m_right.items; }
    void SetBusy(bool busy);
    /// A button, a double click or Enter only asks for the move and greys the entry out; the host moves it once the
    /// move is stored, and otherwise sets the collections again.
    void SetMovesByHost(bool byHost) { m_movesByHost = byHost; }
    /// Moves the entry with the item's id and technical name to the end of the other list, if it is still where it
    /// was, and tells nobody.
    void Move(const NamedItems& item, bool toRight);

signals:
    void ItemAdded(int id);
    /// Follows ItemAdded.
    void StringItemAdded(const QString& name);
    void ItemRemoved(int id);
    /// Only with SetMovesByHost, in place of the three above.
    void MoveAsked(const korvane::NamedItems& item, bool toRight);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Side
    {
        std::vector<NamedItems> items;
        QLabel* caption = nullptr;
        QListWidget* list = nullptr;
        StateOverlay* state = nullptr;
        QToolButton* button = nullptr;
    };

    QWidget* Build(Side& side, const QString& name, QToolButton* button);
    void Fill(Side& side, std::vector<NamedItems> items);
    void MoveFrom(Side& side);
    void Transfer(Side& side, int row);

    Side m_left;
    Side m_right;
    bool m_movesByHost = false;
};

} // namespace korvane
