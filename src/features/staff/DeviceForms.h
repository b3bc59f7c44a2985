#pragma once

#include "controls/editor/RecordPanel.h"
#include "store/RecordPtrs.h"
#include "ui/ValueTable.h"

class QButtonGroup;

namespace korvane {

/// The forms that the bound employee's device holds, all of them or those of one of its folders. It only shows them.
class DeviceForms : public RecordPanel
{
    Q_OBJECT

public:
    DeviceForms();

protected:
    Handler Load(TablePtr record) override;
    void Clear() override;

private:
    QButtonGroup* m_folders;
    ValueTable<KorvaneClientFormsPtr>* m_list;
};

} // namespace korvane
