#include "features/staff/OrderTypeForms.h"

#include "controls/editor/dialogs/FormSelection.h"
#include "core/Error.h"
#include "features/staff/SelectedRowButton.h"
#include "store/tables/forms/KorvaneForms.h"
#include "store/tables/orders/KorvaneOrderType.h"
#include "store/tables/orders/KorvaneOrderTypeForms.h"
#include "ui/Buttons.h"
#include "ui/Labels.h"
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

OrderTypeForms::OrderTypeForms()
    : m_mainForm(ui::Label({}, theme::StrongFont())),
      m_subForms(new ValueTable<KorvaneFormsPtr>(
          "subForms", {{.title = "Verwendet",
                        .width = 90,
                        .checked = [](const KorvaneFormsPtr& form) { return bool(form->IsSelected); },
                        .setChecked = [this](KorvaneFormsPtr& form, bool ticked) { Tick(form, ticked); }},
                       {.title = "Unterformular", .text = [](const KorvaneFormsPtr& form) { return form->Name; }},
                       {.title = "Datei", .text = [](const KorvaneFormsPtr& form) { return form->FileName; }}}))
{
    m_mainForm->setObjectName("mainForm");
    m_subForms->SetEmptyText("post_add", "Keine Unterformulare", "Fügen Sie Unterformulare hinzu.");
    auto* remove = SelectedRowButton(m_subForms, "btnDeleteSubForm", "delete", "Unterformular entfernen", this,
                                     &OrderTypeForms::RemoveSelected);

    using namespace ui;
    ui::Column{
        ui::Caption("Hauptformular"),
        Row{m_mainForm, Stretch(),
            OnClick(Button("btnMainForm", "Hauptformular wählen", "description"), this,
                    &OrderTypeForms::ChooseMainForm)},
        Space(),
        Row{ui::Caption("Unterformulare"), Stretch(),
            OnClick(Button("btnSubForm", "Unterformulare hinzufügen", "add"), this, &OrderTypeForms::AddSubForms),
            remove},
        Grow(m_subForms)}
        .AttachTo(this);
}

Handler OrderTypeForms::Load(TablePtr record)
{
    OrdertypeViewModel model = co_await OrdertypeViewModel::Initialize(record->Id);
    model.AssignSelectedSubForms(static_cast<const KorvaneOrderType&>(*record).AssignedFormsXml);
    m_model = std::move(model);
    Show();
}

void OrderTypeForms::Clear()
{
    m_model = {};
    Show();
}

void OrderTypeForms::Show()
{
    m_mainForm->setText(m_model.MainForm ? m_model.MainForm->Name : "Kein Hauptformular gewählt");
    m_subForms->SetRows(m_model.SubForms);
}

Handler OrderTypeForms::ChooseMainForm()
{
    const auto picked = co_await (new FormSelection(false))->ShowAsync();
    if (!picked || picked->size() != 1)
        co_return;
    m_model.MainForm = picked->front();
    Show();
    co_await Store();
}

Handler OrderTypeForms::AddSubForms()
{
    const auto picked = co_await (new FormSelection(true))->ShowAsync();
    if (!picked)
        co_return;
    for (const KorvaneFormsPtr& form : *picked) {
        if (std::ranges::find(m_model.SubForms, form->Id, &Table::Id) == m_model.SubForms.end())
            m_model.SubForms.push_back(form);
    }
    Show();
    co_await Store();
}

Handler OrderTypeForms::RemoveSelected()
{
    const auto selected = m_subForms->Current();
    if (!selected)
        co_return;
    std::erase(m_model.SubForms, *selected);
    Show();
    co_await Store();
}

Handler OrderTypeForms::Store()
{
    if (!Record())
        co_return;
    const Task<> saving = SaveAssignedForms(m_saving, Record()->Id, m_model);
    m_saving = saving;
    try {
        co_await saving;
    } catch (const std::exception&) {
        // What is shown must be what is stored.
        Reload();
        throw;
    }
}

void OrderTypeForms::Tick(const KorvaneFormsPtr& form, bool ticked)
{
    const auto type = std::static_pointer_cast<KorvaneOrderType>(Record());
    if (!type)
        return;
    form->IsSelected = ticked;
    type->AssignedFormsXml = m_model.GetXmlDocument();
    emit RecordEdited();
}

} // namespace korvane
