#pragma once

#include "controls/editor/RecordEditor.h"
#include "store/tables/staff/KorvaneCompany.h"

namespace korvane {

/// Edits a company: its address, how its orders are planned, how its mails go out, the titles of the order flags,
/// its storage, and the directories and forms that its devices get.
class CompanyView : public EditorOf<KorvaneCompany>
{
public:
    CompanyView();

private:
    Handler OpenHomeForm();
};

} // namespace korvane
