#pragma once

#include <QWidget>

namespace korvane {

/// An icon and a few words in the middle of a place that has nothing to show.
class EmptyState : public QWidget
{
    Q_OBJECT

public:
    explicit EmptyState(const QString& icon = "inbox", const QString& text = "Keine Einträge",
                        const QString& hint = {});

    void Set(const QString& icon, const QString& text, const QString& hint = {});
    QString Text() const { return m_text; }
    QSize sizeHint() const override { return {240, 140}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_icon;
    QString m_text;
    QString m_hint;
};

} // namespace korvane
