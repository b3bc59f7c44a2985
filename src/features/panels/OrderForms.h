#pragma once

#include "controls/editor/RecordPanel.h"
#include "features/panels/OrdertypeViewModel.h"
#include "ui/ValueTable.h"

class QLabel;

namespace korvane {

/// The main form and the sub-forms of the bound order or order type, with a tick for each sub-form that is used. A tick
/// goes into the record's AssignedFormsXml, and the editor saves it. After changing an order's type, or a type's
/// forms, call `Reload`.
///
///     AddTab("Formulare", new OrderForms);
class OrderForms : public RecordPanel
{
    Q_OBJECT

public:
    OrderForms();

    /// What is shown; empty until the panel has been visible and has loaded.
    const OrdertypeViewModel& Model() const { return m_model; }
    /// Shows a model of the host's own, for a panel without a record or after forms were added.
    void SetModel(OrdertypeViewModel model);
    QString AssignedFormsXml() const { return m_model.GetXmlDocument(); }

    /// Lets the user select one sub-form.
    void SetAllowSelection(bool allowed);
    /// Null when there is none.
    KorvaneFormsPtr SelectedSubForm() const { return m_list->Current().value_or(nullptr); }
    /// Takes the selected sub-form out of the model. Storing that is the host's work.
    void RemoveSelectedItem();
    /// After the user has given the order another type: shows that type's forms with its default choice, and puts the
    /// choice into the order, which the editor then saves.
    Handler TakeDefaultsOfType();

signals:
    /// The user has ticked or cleared a sub-form.
    void Changed();
    void SelectionChanged();

protected:
    Handler Load(TablePtr record) override;
    void Clear() override { SetModel({}); }

private:
    void OnTicked();

    OrdertypeViewModel m_model;
    QLabel* m_mainForm;
    ValueTable<KorvaneFormsPtr>* m_list;
};

} // namespace korvane
