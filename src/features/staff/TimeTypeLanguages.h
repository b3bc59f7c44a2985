#pragma once

#include "controls/editor/RecordPanel.h"
#include "store/RecordPtrs.h"
#include "ui/ValueTable.h"

namespace korvane {

/// The names of the bound time type in other languages. A new one starts with the code "code" and the type's name;
/// a double click edits it.
class TimeTypeLanguages : public RecordPanel
{
    Q_OBJECT

public:
    TimeTypeLanguages();

protected:
    Handler Load(TablePtr record) override;
    void Clear() override;

private:
    Handler Add();
    Handler RemoveSelected();
    Handler EditSelected();

    ValueTable<KorvaneTimeTypeLanguageNamePtr>* m_list;
};

} // namespace korvane
