#pragma once

#include "controls/editor/RecordPanel.h"
#include "store/RecordPtrs.h"
#include "ui/ValueTable.h"

namespace korvane {

/// The revisions of the bound form. A new revision closes all earlier ones; taking one out deletes its row.
class FormVersionList : public RecordPanel
{
    Q_OBJECT

public:
    FormVersionList();

    /// 1 for the first, else one above the highest listed.
    static int GetNewRevision(const Records<KorvaneFormRevision>& revisions);

protected:
    Handler Load(TablePtr record) override;
    void Clear() override;

private:
    Handler AddRevision();
    Handler RemoveSelected();

    ValueTable<KorvaneFormRevisionPtr>* m_list;
    QWidget* m_remove;
};

} // namespace korvane
