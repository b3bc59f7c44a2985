/*
 * Finds the next control for an arrow key by its place in the window, not by the tab order. Each
 * area is first turned so that the key points right, which lets one distance formula serve all
 * four directions.
 */
#include "app/FocusMovement.h"

#include <QWidget>

namespace korvane {
namespace {

QRect AreaIn(const QWidget* window, const QWidget* widget)
{
    return {widget->mapTo(window, QPoint()), widget->size()};
}

/// Turns the area so that the key's direction points right.
QRect Turned(const QRect& area, int key)
{
    const bool vertical = key == Qt::Key_Up || key == Qt::Key_Down;
    QRect turned = vertical ? QRect(area.y(), area.x(), area.height(), area.width()) : area;
    // Mirrors the area: one from 100 to 149 now spans -149 to -100, so what lay further left lies
    // further right.
    if (key == Qt::Key_Left || key == Qt::Key_Up)
        turned.moveRight(-turned.left());
    return turned;
}

} // namespace

bool MoveFocusByArrow(QWidget* window, int key)
{
    constexpr int SidewaysPenalty = 4;
    const QWidget* current = window->focusWidget();
    // The range check relies on Qt numbering the keys Left, Up, Right, Down in sequence.
    if (!current || key < Qt::Key_Left || key > Qt::Key_Down)
        return false;

    const QRect from = Turned(AreaIn(window, current), key);
    QWidget* nearest = nullptr;
    int shortest = INT_MAX;
    for (QWidget* candidate : window->findChildren<QWidget*>()) {
        if (!(candidate->focusPolicy() & Qt::TabFocus) || !candidate->isEnabled() || !candidate->isVisible() ||
            candidate->window() != window)
            continue;
        const QRect to = Turned(AreaIn(window, candidate), key);
        // Zero when the two areas overlap across the direction. Otherwise a control 30 ahead and
        // 10 aside scores 30 + 4 * 10 = 70 and loses to one 60 straight ahead.
        const int sideways = std::max({0, to.top() - from.bottom(), from.top() - to.bottom()});
        const int distance = to.left() - from.right() + SidewaysPenalty * sideways;
        // A candidate must begin beyond the current control's edge, which also rules out the
        // control itself. On a tie the first one found stays.
        if (to.left() > from.right() && distance < shortest) {
            shortest = distance;
            nearest = candidate;
        }
    }
    if (nearest) {
        window->setAttribute(Qt::WA_KeyboardFocusChange);
        nearest->setFocus();
    }
    return nearest != nullptr;
}

} // namespace korvane
