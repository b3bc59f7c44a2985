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
/// end of the other list; storing that is the host's work.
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
    /// The entries stay where they are until the host, having stored a move, calls Move. The shifter only asks.
    void SetMovesOnRequest(bool onRequest) { m_movesOnRequest = onRequest; }
    /// Moves an entry to the other side if it is still on its own; raises ItemAdded or ItemRemoved.
    void Move(const NamedItems& item, bool assign);

signals:
    /// With SetMovesOnRequest: the user wants the entry assigned, or no longer assigned.
    void MoveAsked(const NamedItems& item, bool assign);
    void ItemAdded(int id);
    /// Follows ItemAdded.
    void StringItemAdded(const QString& name);
    void ItemRemoved(int id);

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
    void MoveRow(Side& side, int row);

    Side m_left;
    Side m_right;
    bool m_movesOnRequest = false;
};

} // namespace korvane
