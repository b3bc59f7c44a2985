#pragma once

#include "core/Handler.h"
#include "store/Table.h"

#include <QWidget>

namespace korvane {

/// A part of an editor that follows the bound record: a related list, a timeline, a dashboard. The editor finds the
/// panels of its tabs by itself. A panel loads only while it is visible, and only its latest load runs to the end.
class RecordPanel : public QWidget
{
    Q_OBJECT

public:
    using QWidget::QWidget;

    /// Null while nothing is bound.
    const TablePtr& Record() const { return m_record; }
    void SetRecord(TablePtr record);
    /// Loads again: at once, or when the panel is next shown.
    Handler Reload();
    /// Finishes what the user is typing. The editor calls it before it saves, and before the record changes.
    virtual void Commit() {}

signals:
    /// The panel has changed columns of the record; the editor saves it.
    void RecordEdited();

protected:
    /// Never called with null. It ends quietly at any `co_await` once another record is bound or a reload has begun.
    virtual Handler Load(TablePtr record) = 0;
    /// Takes the previous record's content off the screen.
    virtual void Clear() {}

    /// Taken before a write whose outcome the panel shows by itself, such as the row that it has just added.
    unsigned LoadsBegun() const { return m_loadsBegun; }
    /// After such a write to `record`: true when the panel is to show the outcome itself, since what it shows was read
    /// before the write. A load that has begun since `loadsBegun`, or still runs, may have read before the write or
    /// after it, and would show its answer over the outcome; the panel then loads again, which reads after the write,
    /// and false is returned. False too once another record is bound.
    bool MayShowWrite(const TablePtr& record, unsigned loadsBegun);

    void showEvent(QShowEvent* event) override;

private:
    TablePtr m_record;
    LatestLoad m_load;
    bool m_stale = false;
    unsigned m_loadsBegun = 0;
    /// The number of the last load that has shown its answer.
    unsigned m_loadsShown = 0;
};

/// Lets any widget follow the record: `Following(map, [map](TablePtr order) { map->Show(order); })`. The function gets
/// null first whenever the record changes.
RecordPanel* Following(QWidget* content, std::function<void(TablePtr)> show);

} // namespace korvane
