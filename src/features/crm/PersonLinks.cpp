/*
 * Lists the link rows between customers and persons from either end and lets the user add, remove
 * and re-label them. The side given at construction picks the link column that holds the bound
 * record, the column that names the listed one, and the table to read it from. Load joins the
 * links with the records they point to. Adding and removing write to the store and then reload,
 * while an edited role is saved from its row without a reload.
 */
#include "features/crm/PersonLinks.h"

#include "controls/editor/RecordSaver.h"
#include "controls/pickers/SelectionListDialog.h"
#include "store/tables/crm/KorvaneCustomer.h"
#include "store/tables/crm/KorvanePerson.h"
#include "store/tables/crm/KorvanePerson2Customer.h"
#include "ui/Buttons.h"
#include "ui/Labels.h"
#include "ui/Message.h"
#include "ui/StateOverlay.h"

namespace korvane {

namespace {

using Link = KorvanePerson2Customer;

// With Side::Customer and record 7 bound, Load selects the links whose CustomerId is 7.
QString OwnColumn(PersonLinks::Side side)
{
    return side == PersonLinks::Side::Customer ? "CustomerId" : "PersonId";
}

// Must stay the opposite of OwnColumn: Add fills both columns of a new link, one from each
// function.
QString OtherColumn(PersonLinks::Side side)
{
    return side == PersonLinks::Side::Customer ? "PersonId" : "CustomerId";
}

// Has to agree with OtherColumn, since the ids read from that column are looked up in this table.
const TableInfo& OtherTable(PersonLinks::Side side)
{
    return side == PersonLinks::Side::Customer ? KorvanePerson::StaticInfo() : KorvaneCustomer::StaticInfo();
}

ValueTable<PersonLinks::Row>::Columns Columns(PersonLinks::Side side)
{
    using Row = PersonLinks::Row;
    // The side is captured by value because the column texts are asked for long after this
    // function has returned.
    const auto name = [side](const Row& row) {
        return side == PersonLinks::Side::Customer
                   ? row.other->FieldText("FirstName") + " " + row.other->FieldText("LastName")
                   : row.other->FieldText("Name");
    };
    // Setting the role changes the link in memory only; storing it is left to SaveRole, which
    // RowEdited starts.
    return {{.title = side == PersonLinks::Side::Customer ? "Person" : "Kunde", .text = name},
            {.title = "Ort", .text = [](const Row& row) { return row.other->FieldText("City"); }, .width = 180},
            {.title = "Rolle",
             .text = [](const Row& row) { return row.link->Role; },
             .width = 200,
             .setText = [](Row& row, const QString& text) { row.link->Role = text; }}};
}

} // namespace

PersonLinks::PersonLinks(Side side)
    : m_side(side), m_list(new ValueTable<Row>("AssignedCustomerListView", Columns(side)))
{
    // The link's id is the key, not the other record's: a customer linked twice to one person
    // gives two rows that must stay distinct.
    m_list->SetKey([](const Row& row) { return row.link->Id; });
    m_list->SetUnsaved([](const Row& row) { return RecordSaver::IsUnsaved(*row.link); });
    m_list->SetEmptyText(side == Side::Customer ? "people" : "contacts",
                         side == Side::Customer ? "Keine Personen zugeordnet" : "Keinem Kunden zugeordnet");
    m_list->setToolTip("Ein Doppelklick in die Spalte Rolle ändert sie.");
    const QString noun = side == Side::Customer ? "Person" : "Kunde";
    ui::Column{ui::Row{ui::Heading(side == Side::Customer ? "Personen" : "Kunden"), ui::Stretch(),
                       ui::OnClick(ui::Button(side == Side::Customer ? "addPerson" : "addCustomer", noun + " zuordnen",
                                              "person_add"),
                                   this, &PersonLinks::Add),
                       ui::OnClick(ui::Button(side == Side::Customer ? "deletePerson" : "deleteCustomer",
                                              "Zuordnung lösen", "link_off"),
                                   this, &PersonLinks::Remove)},
               ui::Grow(m_list)}
        .Margins(theme::Padding)
        .AttachTo(this);
    connect(m_list, &ValueTableBase::RowEdited, this, &PersonLinks::SaveRole);
}

/// The other records are read in one request.
Handler PersonLinks::Load(TablePtr record)
{
    const BusyScope busy(m_list->State());
    const auto links = co_await Table::Select<Link>(Where(OwnColumn(m_side), record->Id));
    std::vector<int> ids;
    for (const KorvanePerson2CustomerPtr& link : links)
        ids.push_back(link->GetField(OtherColumn(m_side)).toInt());
    // Looking up by id keeps the rows in the order of the links and lets two links to one customer
    // share its record.
    QHash<int, TablePtr> others;
    for (const TablePtr& other : co_await Table::GetByIds(OtherTable(m_side), ids))
        others.insert(other->Id, other);
    std::vector<Row> rows;
    for (const KorvanePerson2CustomerPtr& link : links) {
        // An id that was not found yields null. Such a link gets no row, since the column texts
        // use the other record without checking it.
        if (const TablePtr other = others.value(link->GetField(OtherColumn(m_side)).toInt()))
            rows.push_back({link, other});
    }
    m_list->SetRows(std::move(rows));
}

void PersonLinks::Clear()
{
    m_list->SetRows({});
}

Handler PersonLinks::Add()
{
    // Held across the dialog and the requests, so that the link is made for the record that was
    // bound at the click.
    const TablePtr record = Record();
    if (!record)
        co_return;
    const QString controlName = m_side == Side::Customer ? "KORVANEPERSON" : "KORVANECUSTOMER";
    const auto picked = co_await (new SelectionListDialog(OtherTable(m_side), controlName))->ShowAsync();
    if (picked && picked->ResultId != 0) {
        // Duplicates are looked for from the customer's side only. With customer 7 and person 3
        // picked, a link holding CustomerId 7 and PersonId 3 makes the count 1, and the notice
        // replaces the insert. From a person the count is not even requested.
        const bool known = m_side == Side::Customer &&
                           co_await Table::Count<Link>(
                               Where(OwnColumn(m_side), record->Id).And(OtherColumn(m_side), picked->ResultId)) != 0;
        if (known) {
            co_await ui::Tell("Diese Person ist bereits diesem Kunden zugeordnet", "Hinweis");
        } else {
            auto link = std::make_shared<Link>();
            link->SetField(OwnColumn(m_side), record->Id);
            link->SetField(OtherColumn(m_side), picked->ResultId);
            link->Role = "Mitarbeiter";
            co_await link->Insert();
        }
    }
    // Runs after a cancelled dialog and a known person too, not just after an insert.
    co_await Reload();
}

Handler PersonLinks::Remove()
{
    const auto row = m_list->Current();
    if (!row)
        co_return;
    co_await row->link->Remove(); // the person stays; a refusal is reported and the row stays
    co_await Reload();
}

// The edited cell has already put its text into the link, so writing the Role column is enough.
Handler PersonLinks::SaveRole(int row)
{
    // Through the editors' queue: a refused role stays unsaved in its row, and committing the cell sends it again.
    co_await RecordSaver::Save(m_list->Rows().at(row).link,
                               [](TablePtr link) { return link->SaveColumns({&Link::Role}); });
}

} // namespace korvane
