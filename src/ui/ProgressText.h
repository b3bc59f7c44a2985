#pragma once

#include <QLabel>

namespace korvane {

/// The text beside a progress bar: the step under way and, where the step holds "%1" and "%2", the numbers done and in
/// all. Within a step it keeps the room of the step's widest count, so that a new count repaints the text alone
/// instead of laying out the page around it again.
class ProgressText : public QLabel
{
    Q_OBJECT

public:
    ProgressText();

    void Show(const QString& step, int done, int total);
    /// No step: empty, and no wider than that.
    void Clear();
    const QString& Step() const { return m_step; }

private:
    QString Filled(const QString& count) const;
    /// The total with each digit the font's widest, which no count up to the total outgrows.
    QString WidestCount() const;

    QString m_step;
    int m_total = 0;
};

} // namespace korvane
