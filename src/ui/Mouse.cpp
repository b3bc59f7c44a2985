/*
 * Derives one application-wide override cursor from a chosen shape and two guard counts. Mouse
 * sets the shape and the guards change the counts; both then call ShowCursor, which works out the
 * pointer anew.
 */
#include "ui/Mouse.h"

#include <QCursor>
#include <QGuiApplication>

namespace korvane {
namespace {

Qt::CursorShape chosenShape = Qt::ArrowCursor;
int waiting = 0;
int asking = 0;

void ShowCursor()
{
    if (!qGuiApp)
        return;
    // An open question beats waiting, and waiting beats the chosen shape: with asking 1 and
    // waiting 2 the arrow shows, and once asking is 0 the wait cursor returns.
    const Qt::CursorShape shape = asking > 0 ? Qt::ArrowCursor : waiting > 0 ? Qt::WaitCursor : chosenShape;
    if (shape == Qt::ArrowCursor)
        QGuiApplication::restoreOverrideCursor();
    else if (QGuiApplication::overrideCursor())
        QGuiApplication::changeOverrideCursor(shape);
    else
        QGuiApplication::setOverrideCursor(shape);
}

void Choose(Qt::CursorShape shape)
{
    chosenShape = shape;
    ShowCursor();
}

void Count(int& guards, int change)
{
    guards += change;
    ShowCursor();
}

} // namespace

void Mouse::Wait()
{
    Choose(Qt::WaitCursor);
}

void Mouse::Hand()
{
    Choose(Qt::PointingHandCursor);
}

void Mouse::Arrow()
{
    Choose(Qt::ArrowCursor);
}

WaitCursor::WaitCursor()
{
    Count(waiting, 1);
}

WaitCursor::~WaitCursor()
{
    Count(waiting, -1);
}

ArrowCursor::ArrowCursor()
{
    Count(asking, 1);
}

ArrowCursor::~ArrowCursor()
{
    Count(asking, -1);
}

} // namespace korvane
