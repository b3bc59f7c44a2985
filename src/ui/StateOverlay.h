#pragma once

#include <QPointer>
#include <QWidget>

class QLabel;

namespace korvane {

class EmptyState;

/// Lies over a list or panel and shows that it is loading or empty. It lets the mouse through.
class StateOverlay : public QWidget
{
    Q_OBJECT

public:
    /// Over an item view it covers the rows and leaves the header free.
    explicit StateOverlay(QWidget* target);

    void SetEmptyText(const QString& icon, const QString& text, const QString& hint = {});
    void SetEmpty(bool empty);
    /// Busy wins over empty.
    void SetBusy(bool busy, const QString& text = "Wird geladen …");
    bool IsBusy() const { return m_busy; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    friend class BusyScope;

    void Refresh();

    QWidget* m_covered;
    EmptyState* m_emptyState;
    QLabel* m_busyText;
    QWidget* m_busyState;
    bool m_empty = false;
    bool m_busy = false;
    int m_scopes = 0;
};

/// Keeps an overlay busy for as long as a handler runs, however it ends. Several may overlap.
class BusyScope
{
public:
    explicit BusyScope(StateOverlay* overlay, const QString& text = "Wird geladen …");
    ~BusyScope();
    Q_DISABLE_COPY_MOVE(BusyScope)

private:
    QPointer<StateOverlay> m_overlay;
};

} // namespace korvane
