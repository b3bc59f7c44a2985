#pragma once

#include "features/staff/ChildRows.h"
#include "store/tables/staff/KorvaneTimeTypeLanguageName.h"

namespace korvane {

/// The names of the bound time type in other languages. A new one starts with the code "code" and the type's name;
/// a double click edits it.
class TimeTypeLanguages : public ChildRows<KorvaneTimeTypeLanguageName>
{
public:
    TimeTypeLanguages();

private:
    Handler Add();
    Handler EditSelected() override;
};

} // namespace korvane
