#include "features/staff/OrderTypeForms.h"

#include "controls/editor/dialogs/FormSelection.h"
#include "core/Error.h"
#include "features/panels/OrderForms.h"
#include "store/tables/forms/KorvaneForms.h"
#include "store/tables/orders/KorvaneOrderType.h"
#include "store/tables/orders/KorvaneOrderTypeForms.h"
#include "ui/Buttons.h"
#include "ui/Layout.h"

namespace korvane {

using Link = KorvaneOrderTypeForms;

Task<> SaveAssignedForms(std::optional<Task<>> previous, int orderTypeId, OrdertypeViewModel model)
{
    if (previous) {
        try {
            co_await *previous;
        } catch (const std::exception&) {
            // Its own caller has reported it; this rewrite writes all rows anew.
        }
    }
    for (const auto& link : co_await Table::Select<Link>(Where(&Link::OrderTypeId, orderTypeId)))
        co_await link->Remove();
    Records<KorvaneForms> forms = model.SubForms;
    if (model.MainForm)
        forms.insert(forms.begin(), model.MainForm);
    for (const KorvaneFormsPtr& form : forms) {
        const auto link = std::make_shared<Link>();
        link->OrderTypeId = orderTypeId;
        link->FormId = form->Id;
        co_await link->Insert();
    }
}

OrderTypeForms::OrderTypeForms() : m_forms(new OrderForms)
{
    m_forms->SetAllowSelection(true);
    auto* remove = ui::IconButton("btnDeleteSubForm", "delete", "Unterformular entfernen");
    remove->setEnabled(false);
    connect(m_forms, &OrderForms::SelectionChanged, remove,
            [this, remove] { remove->setEnabled(m_forms->SelectedSubForm() != nullptr); });
    // A tick changes the type's AssignedFormsXml, which the editor stores.
    connect(m_forms, &RecordPanel::RecordEdited, this, &RecordPanel::RecordEdited);

    using namespace ui;
    ui::Column{
        Row{Stretch(),
            OnClick(Button("btnMainForm", "Hauptformular wählen", "description"), this,
                    &OrderTypeForms::ChooseMainForm),
            OnClick(Button("btnSubForm", "Unterformulare hinzufügen", "add"), this, &OrderTypeForms::AddSubForms),
            OnClick(remove, this, &OrderTypeForms::RemoveSelected)},
        Grow(m_forms)}
        .AttachTo(this);
}

const OrdertypeViewModel& OrderTypeForms::Model() const
{
    return m_forms->Model();
}

Handler OrderTypeForms::Load(TablePtr record)
{
    m_forms->SetRecord(std::move(record));
    co_return;
}

void OrderTypeForms::Clear()
{
    m_forms->SetRecord(nullptr);
}

Handler OrderTypeForms::ChooseMainForm()
{
    const auto picked = co_await (new FormSelection(false))->ShowAsync();
    if (!picked || picked->size() != 1)
        co_return;
    OrdertypeViewModel model = Model();
    model.MainForm = picked->front();
    m_forms->SetModel(std::move(model));
    co_await Store();
}

Handler OrderTypeForms::AddSubForms()
{
    const auto picked = co_await (new FormSelection(true))->ShowAsync();
    if (!picked)
        co_return;
    OrdertypeViewModel model = Model();
    for (const KorvaneFormsPtr& form : *picked) {
        if (std::ranges::find(model.SubForms, form->Id, &Table::Id) == model.SubForms.end())
            model.SubForms.push_back(form);
    }
    m_forms->SetModel(std::move(model));
    co_await Store();
}

Handler OrderTypeForms::RemoveSelected()
{
    m_forms->RemoveSelectedItem();
    co_await Store();
}

Handler OrderTypeForms::Store()
{
    if (!Record())
        co_return;
    const Task<> saving = SaveAssignedForms(m_saving, Record()->Id, Model());
    m_saving = saving;
    try {
        co_await saving;
    } catch (const std::exception&) {
        // What is shown must be what is stored.
        m_forms->Reload();
        throw;
    }
}

} // namespace korvane
