/*
 * Declares the selection dialog around two sets of inputs, free conditions and three pairs of
 * category boxes, which one calculation turns into customers for both the count and the result.
 */
#pragma once

#include "core/Handler.h"
#include "store/Table.h"
#include "ui/Dialog.h"

class QComboBox;
class QLineEdit;

namespace korvane {

class FormPanel;

/// Selects the customers for a campaign by ranges and category values. Those locked for marketing are never among them.
class CustomerSelection : public ResultDialog<Records<KorvaneCustomer>>
{
    Q_OBJECT

public:
    CustomerSelection();

protected:
    void OnOk() override { Take(); }

private:
    // One comparison of a column with the typed text, left out while the box is blank.
    struct Condition
    {
        QString column;
        QString compare;
        QLineEdit* text;
    };
    struct Category
    {
        QComboBox* category = nullptr;
        QComboBox* value = nullptr;
        // One per pair, because the values of each pair are loaded independently of the others.
        LatestLoad load;
    };

    QLineEdit* AddCondition(const QString& name, const QString& column, const QString& compare);
    void AddRange(FormPanel* form, const QString& caption, const QString& name, const QString& column);
    void AddCategory(FormPanel* form, int index);
    Handler Open();
    Handler FillValues(int index);
    Task<Records<KorvaneCustomer>> CalculateCustomers() const;
    Handler Count();
    Handler Take();

    std::vector<Condition> m_conditions;
    std::array<Category, 3> m_categories;
    QLabel* m_count;
    // Started by the constructor and kept, because each calculation has to wait for it.
    Task<> m_unlocked;
    LatestLoad m_countLoad;
};

} // namespace korvane
