#pragma once

#include "core/Handler.h"
#include "store/Table.h"
#include "ui/Dialog.h"
#include "ui/ValueTable.h"

namespace korvane {

/// Picks one main form, or any number of sub-forms.
class FormSelection : public ResultDialog<Records<KorvaneForms>>
{
public:
    explicit FormSelection(bool selectSubForms);

protected:
    void OnOk() override { Accept(m_list->Selected()); }

private:
    Handler Initialize(bool selectSubForms);

    ValueTable<KorvaneFormsPtr>* m_list;
};

} // namespace korvane
