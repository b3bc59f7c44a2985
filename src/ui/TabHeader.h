#pragma once

#include <QWidget>

class QTabWidget;

namespace korvane {

/// The head of a tab with an icon, a label and a marker of its own, for dashboards and wizard steps.
class TabHeader : public QWidget
{
    Q_OBJECT

public:
    TabHeader(const QString& icon, const QString& label);

    /// Appends a tab with such a head, which from then on follows the current tab. Returns the tab's index.
    static int AddTab(QTabWidget* tabs, QWidget* page, const QString& icon, const QString& label);

    QString Label() const { return m_label; }
    void SetLabel(const QString& label);
    bool IsSelected() const { return m_selected; }
    void SetSelected(bool selected);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_icon;
    QString m_label;
    bool m_selected = false;
};

} // namespace korvane
