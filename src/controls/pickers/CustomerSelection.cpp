/*
 * Builds the form that selects marketing customers, counts the hits on request and yields the
 * records on OK. AddCondition and AddCategory register their inputs in m_conditions and
 * m_categories, which CalculateCustomers reads for both Count and Take. SelectCustomers then
 * queries by the conditions and narrows the result by category in memory. The constructor starts
 * FillMissingLocks, and both Open and SelectCustomers wait for it, because the lock test depends
 * on its result.
 */
#include "controls/pickers/CustomerSelection.h"

#include "store/tables/crm/KorvaneCategory.h"
#include "store/tables/crm/KorvaneCategory2Object.h"
#include "store/tables/crm/KorvaneCategoryValues.h"
#include "store/tables/crm/KorvaneCustomer.h"
#include "ui/Buttons.h"
#include "ui/FormPanel.h"
#include "ui/Inputs.h"
#include "ui/Labels.h"
#include "ui/Mouse.h"

#include <QtWidgets>

namespace korvane {
namespace {

using Customer = KorvaneCustomer;

/// The test for "not locked" would miss the rows in which the column was never written.
Task<> FillMissingLocks()
{
    co_await Table::BulkSave<Customer>(&Customer::IsLocked4Marketing, 0,
                                       Where(&Customer::IsLocked4Marketing, "IS NULL", ""));
}

// The arguments are values, since the coroutine may run on after the caller's locals are gone.
Task<Records<Customer>> SelectCustomers(Task<> unlocked, FilterDef filter, std::vector<int> categoryValueIds)
{
    using Assignment = KorvaneCategory2Object;
    if (!unlocked.IsDone())
        co_await unlocked;
    auto customers = co_await Table::Select<Customer>(filter);
    // Each chosen value narrows the result further, at the cost of one query. If value 4 is
    // assigned to customers 1 and 2, and value 9 to 2 and 3, choosing both leaves customer 2.
    for (const int valueId : categoryValueIds) {
        QSet<int> assigned;
        for (const auto& assignment : co_await Table::Select<Assignment>(
                 Where(&Assignment::ObjectName, "KorvaneCustomer").And(&Assignment::CategoryValueId, valueId)))
            assigned << assignment->ObjectId;
        std::erase_if(customers, [&](const auto& customer) { return !assigned.contains(customer->Id); });
    }
    co_return customers;
}

} // namespace

CustomerSelection::CustomerSelection() : ResultDialog("Kunden auswählen"), m_unlocked(FillMissingLocks())
{
    auto* form = new FormPanel{{"Land", AddCondition("txtCountry", "Country", "=")}};
    AddRange(form, "Postleitzahl", "txtZip", "Zip");
    AddRange(form, "Name", "txtName", "Name");
    AddRange(form, "Mitarbeiterinfo", "txtEmp", "EmployeeInformation");
    form->Add(ui::Section("Kategorien"));
    for (int index = 0; index < std::ssize(m_categories); ++index)
        AddCategory(form, index);

    auto* count = ui::OnClick(ui::Button("btnCount", "Treffer zählen", "functions"), this, &CustomerSelection::Count);
    m_count = ui::Named("txtRowCount", ui::Label({}, theme::StrongFont()));
    SetBody(ui::Column{
        form, ui::Row{count, m_count, ui::Stretch(), ui::Caption("Für Marketing gesperrte Kunden bleiben außen vor.")}}
                .Spacing(20));
    SetPreferredSize(640);
    AddOkButton("Übernehmen", "btnOK");
    AddCancelButton();

    // A number beside the button would otherwise pass for the count of inputs that it was not made for.
    const auto forgetCount = [this] {
        // Count writes its number only after an await, so clearing the label is not enough while a
        // count is running.
        m_countLoad.Cancel();
        m_count->clear();
    };
    // Must come after the inputs are registered, as only those already in the lists get connected.
    for (const Condition& condition : m_conditions)
        connect(condition.text, &QLineEdit::textChanged, this, forgetCount);
    for (const Category& boxes : m_categories)
        connect(boxes.value, &QComboBox::currentIndexChanged, this, forgetCount);
    Open();
}

QLineEdit* CustomerSelection::AddCondition(const QString& name, const QString& column, const QString& compare)
{
    m_conditions.push_back({column, compare, ui::LineEdit(name)});
    return m_conditions.back().text;
}

void CustomerSelection::AddRange(FormPanel* form, const QString& caption, const QString& name, const QString& column)
{
    // Both ends are inclusive and are separate conditions, so either may stay blank. "txtZip"
    // gives the inputs txtZipFrom and txtZipTo.
    form->Add({caption, ui::Row{AddCondition(name + "From", column, ">="), ui::Caption("bis"),
                                AddCondition(name + "To", column, "<=")}});
}

void CustomerSelection::AddCategory(FormPanel* form, int index)
{
    const QString number = QString::number(index + 1);
    Category& boxes = m_categories[index];
    // The entry "keine" is given no id, so FillValues reads 0 for it.
    boxes.category = ui::ComboBox("comboCat" + number, {"keine"});
    boxes.value = ui::ComboBox("comboCatValue" + number);
    // With a placeholder, QComboBox stays at index -1 when items are added, so no value applies
    // until the user picks one.
    boxes.value->setPlaceholderText("Wert wählen");
    boxes.value->setEnabled(false);
    form->Add({"Kategorie " + number, boxes.category});
    form->Add({"Wert", boxes.value});
    connect(boxes.category, &QComboBox::currentIndexChanged, this, [this, index] { FillValues(index); });
}

Handler CustomerSelection::Open()
{
    co_await m_unlocked;
    for (const auto& category :
         co_await Table::Select<KorvaneCategory>(Where(&KorvaneCategory::ObjectName, "KorvaneCustomer"))) {
        for (const Category& boxes : m_categories)
            boxes.category->addItem(category->Name, category->Id);
    }
}

Handler CustomerSelection::FillValues(int index)
{
    Category& boxes = m_categories[index];
    co_await boxes.load.Begin();
    const int categoryId = boxes.category->currentData().toInt();
    // The old values go before the new ones are awaited, so that CalculateCustomers cannot pick up
    // a value of the previous category.
    boxes.value->clear();
    boxes.value->setEnabled(categoryId != 0);
    if (categoryId == 0)
        co_return;
    for (const auto& value :
         co_await Table::Select<KorvaneCategoryValues>(Where(&KorvaneCategoryValues::CategoryId, categoryId)))
        boxes.value->addItem(value->Value, value->Id);
}

// Not a coroutine: the inputs are read at the call, and changes made while the query runs do not
// affect it.
Task<Records<KorvaneCustomer>> CustomerSelection::CalculateCustomers() const
{
    FilterDef filter = Where(&Customer::IsLocked4Marketing, "<>", 1);
    for (const Condition& condition : m_conditions) {
        // A blank input sets no condition instead of comparing the column with an empty text.
        if (!condition.text->text().isEmpty())
            filter.And(condition.column, condition.compare, condition.text->text());
    }
    std::vector<int> valueIds;
    for (const Category& boxes : m_categories) {
        // A category without a chosen value does not narrow the result.
        if (boxes.value->currentIndex() >= 0)
            valueIds.push_back(boxes.value->currentData().toInt());
    }
    return SelectCustomers(m_unlocked, filter, valueIds);
}

Handler CustomerSelection::Count()
{
    co_await m_countLoad.Begin();
    const WaitCursor waiting;
    const auto customers = co_await CalculateCustomers();
    m_count->setText(QString::number(customers.size()));
}

Handler CustomerSelection::Take()
{
    SetBusy(true);
    // Ends the busy state on failure as well, when the awaited calculation throws.
    const OnExit done(this, [this] { SetBusy(false); });
    Accept(co_await CalculateCustomers());
}

} // namespace korvane
