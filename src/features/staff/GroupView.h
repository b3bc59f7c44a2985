#pragma once

#include "controls/editor/RecordEditor.h"
#include "store/tables/staff/KorvaneGroup.h"

class QToolButton;

namespace korvane {

/// Edits a group of employees: its type, its server folders and home form, and the forms and document directories
/// that its devices get. It also lists the group's employees.
class GroupView : public EditorOf<KorvaneGroup>
{
public:
    GroupView();

protected:
    void OnShown() override;

private:
    Handler OpenHomeForm();

    QToolButton* m_openForm;
};

} // namespace korvane
