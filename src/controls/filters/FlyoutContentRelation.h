#pragma once

#include "core/Handler.h"

#include <QWidget>

namespace korvane {

class RecordListView;

/// Lists the rows of a related table, so that a condition's ids can be picked instead of typed.
class FlyoutContentRelation : public QWidget
{
    Q_OBJECT

public:
    FlyoutContentRelation();

    void SetMultiSelect(bool multiple);
    Handler SetTableName(QString tableName);

signals:
    /// The picked ids, joined by "|".
    void MultiOkPressed(const QString& ids);
    void CancelPressed();

private:
    void TakeRecordAndGo();

    RecordListView* m_list;
    LatestLoad m_load;
};

} // namespace korvane
