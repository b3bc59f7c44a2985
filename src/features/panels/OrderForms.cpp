/*
 * Shows the forms of an order type and keeps the ticks of the bound record as XML. Load builds a
 * model from the order or the type, SetModel puts it on screen, and OnTicked writes the changed
 * choice back into the record. The model in m_model is the shared state: the XML is always made
 * from it, so it must be set before the XML is asked for.
 */
#include "features/panels/OrderForms.h"

#include "store/tables/forms/KorvaneForms.h"
#include "store/tables/orders/KorvaneOrderType.h"
#include "store/tables/orders/KorvaneOrders.h"
#include "ui/Labels.h"
#include "ui/Layout.h"
#include "ui/StateOverlay.h"

namespace korvane {

namespace {

// A form without a name is shown by its file name.
QString FormName(const KorvaneForms& form)
{
    return form.Name.isEmpty() ? form.FileName : form.Name;
}

} // namespace

OrderForms::OrderForms()
    : m_mainForm(ui::Named("mainForm", ui::Label("keines"))),
      m_list(new ValueTable<KorvaneFormsPtr>(
          "listSubForms", {{.title = "Unterformular",
                            .text = [](const KorvaneFormsPtr& form) { return FormName(*form); },
                            .checked = [](const KorvaneFormsPtr& form) { return form->IsSelected; },
                            .setChecked = [](KorvaneFormsPtr& form, bool on) { form->IsSelected = on; }}}))
{
    m_mainForm->setTextFormat(Qt::PlainText);
    m_list->SetKey([](const KorvaneFormsPtr& form) { return form->Id; });
    m_list->SetEmptyText("description", "Keine Unterformulare",
                         "Der Auftragsart sind keine Unterformulare zugeordnet.");
    SetAllowSelection(false);
    connect(m_list, &ValueTableBase::RowEdited, this, &OrderForms::OnTicked);
    connect(m_list, &ValueTableBase::CurrentChanged, this, &OrderForms::SelectionChanged);
    ui::Column{ui::Row{ui::Caption("Hauptformular"), ui::Grow(m_mainForm)}, ui::Grow(m_list)}.AttachTo(this);
}

void OrderForms::SetModel(OrdertypeViewModel model)
{
    m_model = std::move(model);
    m_mainForm->setText(m_model.MainForm ? FormName(*m_model.MainForm) : "keines");
    // The rows are the same form pointers as in the model, so a tick set through a row is already
    // in m_model when OnTicked asks for the XML.
    m_list->SetRows(m_model.SubForms);
}

void OrderForms::SetAllowSelection(bool allowed)
{
    m_list->setSelectionMode(allowed ? QAbstractItemView::SingleSelection : QAbstractItemView::NoSelection);
}

void OrderForms::RemoveSelectedItem()
{
    const KorvaneFormsPtr selected = SelectedSubForm();
    if (!selected)
        return;
    // Compares pointers, not ids, which finds the form because the list was filled from this very
    // model.
    std::erase(m_model.SubForms, selected);
    // The argument is moved out before SetModel assigns m_model anew, so handing the member to its
    // own setter loses nothing.
    SetModel(std::move(m_model));
}

Handler OrderForms::Load(TablePtr record)
{
    const BusyScope busy(m_list->State());
    // An order gets the forms of its type with the order's own choice, a type gets them with the
    // choice stored in the type. A record of another table leaves the model as it is.
    if (const auto order = std::dynamic_pointer_cast<KorvaneOrders>(record)) {
        OrdertypeViewModel model = co_await OrdertypeViewModel::Initialize(order->OrderTypeId);
        model.AssignOrder(*order);
        SetModel(std::move(model));
    } else if (const auto type = std::dynamic_pointer_cast<KorvaneOrderType>(record)) {
        OrdertypeViewModel model = co_await OrdertypeViewModel::Initialize(type->Id);
        model.AssignSelectedSubForms(type->AssignedFormsXml);
        SetModel(std::move(model));
    }
}

Handler OrderForms::TakeDefaultsOfType()
{
    const auto order = std::dynamic_pointer_cast<KorvaneOrders>(Record());
    if (!order)
        co_return;
    const BusyScope busy(m_list->State());
    const Task<KorvaneOrderTypePtr> type = Table::Get<KorvaneOrderType>(order->OrderTypeId);
    OrdertypeViewModel model = co_await OrdertypeViewModel::Initialize(order->OrderTypeId);
    // The ticks come from the type's XML and not from the order's, so a choice made earlier on the
    // order is replaced.
    model.AssignSelectedSubForms((co_await type)->AssignedFormsXml);
    SetModel(std::move(model));
    order->AssignedFormsXml = m_model.GetXmlDocument();
    emit RecordEdited();
}

void OrderForms::OnTicked()
{
    if (const auto order = std::dynamic_pointer_cast<KorvaneOrders>(Record())) {
        order->AssignedFormsXml = m_model.GetXmlDocument();
        emit RecordEdited();
    } else if (const auto type = std::dynamic_pointer_cast<KorvaneOrderType>(Record())) {
        type->AssignedFormsXml = m_model.GetXmlDocument();
        emit RecordEdited();
    }
    // Emitted for a panel without a record too, where the host has set the model and nothing else
    // reports the tick.
    emit Changed();
}

} // namespace korvane
