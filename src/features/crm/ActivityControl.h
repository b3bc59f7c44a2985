#pragma once

#include "core/Handler.h"
#include "store/RecordPtrs.h"
#include "ui/Page.h"
#include "ui/ValueTable.h"

class QPushButton;

namespace korvane {

/// All activities with the records they are assigned to. An activity is assigned from here to customers, orders,
/// employees, persons, campaigns and opportunities, and an assigned record opens in its editor.
class ActivityControl : public Page
{
    Q_OBJECT

public:
    ActivityControl();

    /// One activity, once, with its assignments.
    struct Row
    {
        KorvaneActivityPtr activity;
        std::vector<KorvaneActivityAssignmentPtr> assignments;
    };

    /// What an assignment calls its record: "Bäckerei Hinrichs, Aurich"; empty when the record is gone.
    static Task<QString> DisplayText(QString tableName, int id);

    void OnNavigatedTo(int recordId) override;

    /// The table of the record for which the list is shown; a new activity is assigned to it.
    const QString& ObjectName() const { return m_objectName; }
    void SetObjectName(const QString& objectName) { m_objectName = objectName; }

private:
    Handler FillList();
    Handler AddActivity();
    void OfferTables();
    Handler Assign(QString tableName);
    void OfferAssigned();

    QString m_objectName;
    ValueTable<Row>* m_list;
    QPushButton* m_addLink;
};

} // namespace korvane
