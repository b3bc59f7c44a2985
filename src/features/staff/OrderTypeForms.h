#pragma once

#include "controls/editor/RecordPanel.h"
#include "features/panels/OrdertypeViewModel.h"

namespace korvane {

/// Rewrites the form rows of an order type from a model: the main form first, then the sub-forms in their order. It
/// begins once `previous`, the rewrite before it, has ended, so that two quick changes cannot mix their rows.
Task<> SaveAssignedForms(std::optional<Task<>> previous, int orderTypeId, OrdertypeViewModel model);

class OrderForms;

/// The forms that orders of the bound type carry: one main form and any number of sub-forms, with a tick for each
/// sub-form that a new order uses. The forms are stored at once; a tick goes into the type's AssignedFormsXml, which
/// the editor saves.
class OrderTypeForms : public RecordPanel
{
    Q_OBJECT

public:
    OrderTypeForms();

    const OrdertypeViewModel& Model() const;

protected:
    Handler Load(TablePtr record) override;
    void Clear() override;

private:
    Handler ChooseMainForm();
    Handler AddSubForms();
    Handler RemoveSelected();
    Handler Store();

    OrderForms* m_forms;
    /// The last rewrite; the next one waits for it.
    std::optional<Task<>> m_saving;
};

} // namespace korvane
