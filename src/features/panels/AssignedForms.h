#pragma once

#include "controls/editor/LinkShifter.h"
#include "store/tables/forms/KorvaneForms.h"
#include "store/tables/forms/KorvaneForms2Object.h"

namespace korvane {

/// The forms that the bound company, group or employee gets on the mobile devices.
///
///     AddTab("Formulare", new AssignedForms);
struct AssignedForms : LinkShifter
{
    AssignedForms() : LinkShifter(&KorvaneForms2Object::ObjectId, &KorvaneForms2Object::FormId, Rows<KorvaneForms>())
    {
        Named("formFormsShifter")->Captions("Verfügbare Formulare", "Zugeordnete Formulare")->Rereading();
    }
};

} // namespace korvane
