/*
 * Moves a filter between widgets and FilterObject: loading assigns an object to the widgets, while
 * using, counting and saving read the widgets into a new one. The constructor builds the widgets
 * and starts Prepare, which reads the fields and choices and ends with an empty filter. Both
 * loaders wait for that, or the reset would wipe what they show. m_filterId ties the widgets to a
 * stored filter and is 0 when there is none; m_readModified goes along with a save to detect a
 * colleague's change.
 */
#include "controls/filters/FilterDialog.h"

#include "controls/filters/FilterFunctions.h"
#include "controls/filters/FilterRowList.h"
#include "core/Error.h"
#include "store/Generell.h"
#include "store/WriteError.h"
#include "store/tables/staff/KorvaneCompany.h"
#include "store/tables/system/KorvaneFilterMaster.h"
#include "ui/Buttons.h"
#include "ui/Inputs.h"
#include "ui/Labels.h"
#include "ui/Menus.h"

#include <QtWidgets>

namespace korvane {
namespace {

QWidget* Captioned(const QString& caption, const ui::Item& input)
{
    return ui::Column{ui::Caption(caption), input}.Spacing(4).ToWidget();
}

/// An id that a box of all the rows does not offer, of a row deleted since, gets an entry of its own: the first entry
/// would pass for what is stored, and saving would store it.
void ChooseId(QComboBox* box, int id, bool listsAll = true)
{
    // For example, id 17 without an entry adds "unbekannt (Nr. 17)" and selects it.
    if (listsAll && box->findData(id) < 0)
        box->addItem(QString("unbekannt (Nr. %1)").arg(id), id);
    // findData gives -1 for an id that is not offered. With listsAll false that becomes the first
    // entry, "kein Mandant" or "keiner".
    box->setCurrentIndex(std::max(0, box->findData(id)));
}

bool HasFollowUp(const TableInfo& table)
{
    return table.Name() == u"KorvaneOrders";
}

} // namespace

FilterDialog::FilterDialog(const TableInfo& table, Mode mode) : ResultDialog("Filter"), m_table(table)
{
    SetPreferredSize(860);
    m_body = BuildBody(mode);
    SetBody(m_body);
    BuildButtons(mode);
    // Comes last, because Prepare uses the widgets created above. The handler is kept so that the
    // loaders can await it.
    m_prepared = Prepare();
}

QWidget* FilterDialog::BuildHead()
{
    m_name = ui::LineEdit("textboxSmartFilterName", "Nur zum Speichern nötig");
    auto* find = ui::OnClick(ui::IconButton("btnFind", "folder_open", "Gespeicherten Filter öffnen"), this,
                             &FilterDialog::OfferStoredFilters);
    auto* fresh =
        ui::OnClick(ui::IconButton("btnNew", "note_add", "Neuen Filter beginnen"), this, &FilterDialog::StartNew);
    m_company = ui::ComboBox("selectboxCompany");
    m_company->addItem("kein Mandant", 0);
    m_followUp = ui::ComboBox("comboSecondFilter");
    m_followUp->addItem("keiner", 0);

    QWidget* company = Captioned("Mandant", m_company);
    QWidget* followUp = ui::Named("stackpanelSecondFilter", Captioned("Folgefilter für Mitarbeiter", m_followUp));
    QWidget* head = ui::Row{ui::Grow(Captioned("Name", ui::Row{ui::Grow(m_name), find, fresh}.Spacing(2)), 3),
                            ui::Grow(company, 2), ui::Grow(followUp, 2)}
                        .Spacing(theme::Padding)
                        .ToWidget();
    // Hidden but still built: AssignFilterObject and CreateFilterObject can use the boxes without
    // asking who is signed in or which table it is.
    company->setVisible(Generell::UserIsAdministrator);
    followUp->setVisible(HasFollowUp(m_table));
    return head;
}

QWidget* FilterDialog::BuildBody(Mode mode)
{
    QWidget* head = BuildHead();
    m_mode = ui::ComboBox("comboFilterType", {filters::ModeCaption(false), filters::ModeCaption(true)});
    m_conditions = new FilterRowList("listviewFilterRows", FilterRow::Kind::Condition, m_table.Name());
    m_sortItems = new FilterRowList("listviewSortRows", FilterRow::Kind::Sort, m_table.Name());
    auto* count = ui::OnCommand(ui::Button("btnCount", "Treffer zählen", "functions"), this, &FilterDialog::Count);
    m_count = ui::Named("textBlockCount", ui::Label({}, theme::StrongFont()));

    QWidget* sorting =
        ui::Column{ui::Heading("Sortierung"), ui::Row{ui::Grow(m_sortItems, 3), ui::Stretch(2)}}.ToWidget();
    QWidget* body =
        ui::Column{head,
                   ui::Column{ui::Row{ui::Heading("Bedingungen"), ui::Space(), m_mode, ui::Stretch()}, m_conditions},
                   sorting, ui::Row{count, m_count, ui::Stretch()}, ui::Stretch()}
            .Spacing(20)
            .ToWidget();
    // The single-filter mode hides these widgets instead of leaving them out, so the code that
    // reads and fills them is the same in both modes.
    for (QWidget* storedOnly : std::initializer_list<QWidget*>{head, m_mode, sorting})
        storedOnly->setVisible(mode == Mode::Full);
    return body;
}

void FilterDialog::BuildButtons(Mode mode)
{
    m_delete =
        AddSideButton(ui::OnClick(ui::QuietButton("btnDelete", "Löschen", "delete"), this, &FilterDialog::Delete));
    m_save = AddButton(ui::OnCommand(ui::Button("btnSave", "Speichern"), this, [this] { Save(false); }));
    auto* saveAs =
        AddButton(ui::OnCommand(ui::Button("btnSaveAs", "Als neuen Filter speichern"), this, [this] { Save(true); }));
    m_use = AddOkButton("Anwenden", "btnUse");
    AddCancelButton("Abbrechen", "btnCancel");
    m_save->setVisible(mode == Mode::Full);
    saveAs->setVisible(mode == Mode::Full);
}

Handler FilterDialog::Prepare()
{
    StartNew();
    // Locked until the reads are done, since the second StartNew would discard whatever had been
    // entered meanwhile.
    m_body->setEnabled(false);
    const auto fields = co_await filters::ReadFields(m_table);
    co_await ReadChoices();
    m_conditions->SetFields(fields);
    m_sortItems->SetFields(fields);
    StartNew();
    m_body->setEnabled(true);
}

Handler FilterDialog::ReadChoices()
{
    using Master = KorvaneFilterMaster;
    // The choices are the stored filters on KorvaneEmployee, not those on the dialog's own table.
    if (HasFollowUp(m_table)) {
        for (const auto& filter : co_await Table::Select<Master>(Where(&Master::TableObject, "KorvaneEmployee")))
            m_followUp->addItem(filter->Name, filter->Id);
    }
    if (Generell::UserIsAdministrator) {
        for (const auto& company : co_await Table::Select<KorvaneCompany>({}, "Name"))
            m_company->addItem(company->Name, company->Id);
        ChooseId(m_company, Generell::CompanyId);
    }
    // The row shares its width by shares, which would cut the names that have come meanwhile.
    for (QComboBox* box : {m_company, m_followUp})
        box->setMinimumWidth(box->sizeHint().width());
}

Handler FilterDialog::GetFilterObjectById(int filterId)
{
    co_await m_load.Begin();
    // Applying is locked during the load, as OnOk would hand over the widgets as they were before
    // it. The guard unlocks it on each way out, a throw included.
    m_use->setEnabled(false);
    const OnExit done(this, [this] { m_use->setEnabled(true); });
    const FilterObject filter = co_await FilterFunctions::GetFilterObjectById(filterId);
    // Awaited before anything is assigned: the StartNew at the end of Prepare would reset
    // m_filterId and empty the rows.
    co_await *m_prepared;
    // Set before the assignment, which decides by m_filterId whether the delete button is shown.
    m_filterId = filter.Id;
    m_readModified = filter.Modified;
    AssignFilterObject(filter);
}

Handler FilterDialog::SetFilterObject(FilterObject filter)
{
    co_await m_load.Begin();
    co_await *m_prepared;
    AssignFilterObject(filter);
}

void FilterDialog::AssignFilterObject(const FilterObject& filter)
{
    // An object without a table name is what FilterFunctions returns for a filter that no longer
    // exists, so the editor begins an empty one.
    if (filter.TableObjectName.isEmpty())
        return StartNew();
    m_name->setText(filter.Name);
    m_mode->setCurrentIndex(filter.IsOrFilter ? 1 : 0);
    m_conditions->SetItems(filter.FilterItems);
    m_sortItems->SetItems(filter.SortItems);
    m_count->clear();
    ChooseId(m_followUp, filter.DependingFilterId, HasFollowUp(m_table));
    // The box is filled for administrators only. For others it is not expected to know the id, so
    // no "unbekannt" entry is added.
    ChooseId(m_company, filter.CompanyId, Generell::UserIsAdministrator);
    const bool mayChange = FilterFunctions::MayChange(filter.Owner, filter.IsAdminFilter);
    // Only saving over the filter is barred. "Als neuen Filter speichern" stays usable, as it
    // stores a separate filter under the signed-in user's ownership.
    m_save->setEnabled(mayChange);
    m_delete->setVisible(mayChange && m_filterId > 0);
}

// Cuts the tie to a stored filter: with m_filterId 0, CreateFilterObject describes a new one.
// Prepare calls this before and after its reads, and AssignFilterObject for a filter that is gone.
void FilterDialog::StartNew()
{
    ShowError({});
    m_filterId = 0;
    m_name->clear();
    m_count->clear();
    m_conditions->SetItems({});
    m_sortItems->SetItems({});
    m_save->setEnabled(false);
    m_delete->hide();
}

FilterObject FilterDialog::CreateFilterObject() const
{
    FilterObject filter;
    filter.Id = m_filterId;
    filter.Modified = m_readModified;
    filter.Name = m_name->text();
    filter.TableObjectName = m_table.Name();
    filter.DependingFilterId = m_followUp->currentData().toInt();
    // The owner is whoever is signed in now, not the one the filter was read with.
    filter.Owner = FilterFunctions::OwnerName();
    // The company box is hidden from other users, so their own company is taken instead of its
    // entry.
    filter.CompanyId = Generell::UserIsAdministrator ? m_company->currentData().toInt() : Generell::CompanyId;
    filter.IsOrFilter = m_mode->currentIndex() == 1;
    filter.FilterItems = m_conditions->Items(filter.IsOrFilter);
    filter.SortItems = m_sortItems->Items(filter.IsOrFilter);
    return filter;
}

Handler FilterDialog::OfferStoredFilters()
{
    MenuEntries entries;
    // Each entry captures the id by value, since the loop's record is gone by the time the entry
    // is chosen.
    for (const auto& filter : co_await FilterFunctions::GetMasterList(m_table.Name()))
        entries.push_back(
            {"listboxFilterList", filter->Name, "filter_alt", [this, id = filter->Id] { GetFilterObjectById(id); }});
    if (entries.empty())
        entries.push_back({.name = "noFilters", .text = "Keine gespeicherten Filter", .enabled = false});
    ui::ShowMenuBelow(m_name, entries);
}

Handler FilterDialog::Save(bool asNew)
{
    FilterObject filter = CreateFilterObject();
    if (filter.Name.isEmpty())
        co_return ShowError("Warnung! Der Filtername darf nicht leer sein!");
    // Company 0 is the "kein Mandant" entry.
    if (asNew && Generell::UserIsAdministrator && filter.CompanyId == 0)
        co_return ShowError("Warnung! Bitte ordnen Sie einen Mandanten zu!");
    // SaveFilterObject inserts for id 0 and then ignores Modified, so the filter that was read
    // stays as it is.
    if (asNew)
        filter.Id = 0;

    ShowError({});
    SetBusy(true);
    const OnExit done(this, [this] { SetBusy(false); });
    bool changedByOther = false;
    try {
        // The returned id replaces the 0 of a new filter, so the caller receives a filter that can
        // be found again.
        filter.Id = co_await FilterFunctions::SaveFilterObject(filter);
        Accept({FilterResult::SaveAndUse, filter, true});
    } catch (const Error& error) {
        // Only noted here, because C++ does not allow co_await inside a catch block; the reload
        // follows after it.
        changedByOther = dynamic_cast<const ConflictError*>(&error) != nullptr;
        ShowError(MessageOf(error));
    }
    // What the colleague stored takes the place of the edits, and a second save goes onto it.
    if (changedByOther)
        co_await GetFilterObjectById(filter.Id);
}

Handler FilterDialog::Delete()
{
    SetBusy(true);
    const OnExit done(this, [this] { SetBusy(false); });
    try {
        co_await FilterFunctions::DeleteFilter(m_filterId);
        // The dialog stays open after a deletion. With the id back at 0, a later save inserts a
        // new filter instead of looking for the deleted one.
        m_filterId = 0;
        // Remembered until the dialog ends, so that OnOk and OnCancel can tell the caller that its
        // list of filters is out of date.
        m_definitionsChanged = true;
        m_conditions->SetItems({});
        m_delete->hide();
    } catch (const Error& error) {
        ShowError(MessageOf(error));
    }
}

Handler FilterDialog::Count()
{
    // Counting has a load of its own, apart from the m_load that the two filter loaders share. It
    // counts what the widgets hold now, saved or not.
    co_await m_countLoad.Begin();
    const int count = co_await Table::CountRows(m_table, m_table.Name(), CreateFilterObject());
    m_count->setText(QString::number(count));
}

void FilterDialog::OnOk()
{
    Accept({FilterResult::Use, CreateFilterObject(), m_definitionsChanged});
}

void FilterDialog::OnCancel()
{
    // Reject would give the caller no outcome, so a cancel after a deletion has to be accepted
    // with the result Deleted.
    if (m_definitionsChanged)
        Accept({FilterResult::Deleted, {}, true});
    else
        Reject();
}

} // namespace korvane
