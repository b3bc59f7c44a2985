/*
 * Keeps the id of a table row and looks up its name when the id changes. The picker is settled at
 * construction, from the table name unless the caller gives one. Pick waits for the flyout or
 * dialog and hands the id to Take, which sets it and emits IdChanged; clearing takes 0 the same
 * way. A host that calls SetId goes past Take, so no signal comes back to it.
 */
#include "controls/inputs/SelectBox.h"

#include "controls/editor/RecordRegistry.h"
#include "controls/list/IndividualTemplateDialog.h"
#include "controls/pickers/RecordPickers.h"
#include "controls/pickers/SelectionListDialog.h"
#include "store/Generell.h"
#include "store/tables/crm/KorvaneCustomer.h"

namespace korvane {

namespace {

bool IsPerson(const QString& tableName)
{
    return tableName == u"KorvaneEmployee" || tableName == u"KorvanePerson";
}

SelectBox::Picker UsualPicker(const QString& tableName)
{
    // The flyout reads all rows of its table at once, so only tables that stay small belong here.
    static const QStringList smallTables{
        "KorvaneCompany",       "KorvaneZipMain", "KorvaneCalendar",      "KorvaneUserRole",  "KorvaneWorkingTime",
        "KorvaneServiceRegion", "KorvaneGroup",   "KorvaneQualification", "KorvaneOrderType", "KorvaneOrderState"};
    if (smallTables.contains(tableName))
        return SelectBox::Picker::Flyout;
    return tableName == u"KorvaneCustomer" ? SelectBox::Picker::CustomerDialog : SelectBox::Picker::ListDialog;
}

} // namespace

SelectBox::SelectBox(const QString& tableName, const QString& controlName)
    : SelectBox(tableName, UsualPicker(tableName), controlName)
{}

SelectBox::SelectBox(const QString& tableName, Picker picker, const QString& controlName)
    : PickBox(picker == Picker::Flyout ? "expand_more" : "search"),
      m_table(FindTable(tableName)),
      m_picker(picker),
      m_controlName(controlName)
{
    // Employees and persons share one control name; another table uses its own in capitals, such
    // as "KORVANEGROUP".
    if (m_controlName.isEmpty())
        m_controlName = IsPerson(tableName) ? "KORVANEPERSON" : tableName.toUpper();
    if (tableName == u"KorvaneEmployee")
        setPlaceholderText("kein Mitarbeiter gewählt");
    // An unknown table leaves m_table null, and Pick dereferences it, so picking is closed. A
    // later SetAllowed replaces this setting and has to test the table again, as Universal does.
    if (!m_table || (tableName == u"KorvaneCompany" && !Generell::UserIsAdministrator))
        SetAllowed(false, false);
}

SelectBox* SelectBox::Universal(const QString& tableName)
{
    auto* box = new SelectBox(tableName, Picker::RowDialog);
    // Users who are not administrators may still clear the box. It has no parent yet, so the
    // caller must give it one.
    box->SetAllowed(box->m_table && Generell::UserIsAdministrator, true);
    return box;
}

void SelectBox::SetId(int id)
{
    // The same id again starts no lookup.
    if (std::exchange(m_id, id) != id)
        SetText();
}

Handler SelectBox::SetText()
{
    // SetId can be called again while an earlier lookup is still waiting for its row, so each one
    // begins anew on m_lookup.
    co_await m_lookup.Begin();
    // The old name goes before the wait, so it never stands beside the new id.
    ShowName({}, m_id > 0);
    setToolTip({});
    if (m_id <= 0 || !m_table)
        co_return;
    const TablePtr row = co_await Table::Get(*m_table, m_id);
    QString name = RecordRegistry::DisplayText(*row);
    const QString city = row->FieldText("City");
    if ((m_picker == Picker::CustomerDialog || (m_picker == Picker::ListDialog && IsPerson(m_table->Name()))) &&
        !city.isEmpty())
        name += " / " + city;
    // A row without a name appears as "Nr. 17", so the box does not look empty although it holds
    // an id.
    ShowName(name.isEmpty() ? QString("Nr. %1").arg(m_id) : name, true);
    setToolTip(QString("%1 %2").arg(RecordRegistry::Title(m_table->Name())).arg(m_id));
}

Handler SelectBox::Pick()
{
    switch (m_picker) {
    case Picker::Flyout:
        // The test is for an entry, not for its id: "kein Mitarbeiter" has id 0 and must be able
        // to empty the box.
        if (const auto item = co_await PickFrom(new PickList(*m_table, m_id)))
            Take(item->Id);
        break;
    case Picker::CustomerDialog:
        if (const KorvaneCustomerPtr customer = co_await CustomerSelectionDialog())
            Take(customer->Id);
        break;
    case Picker::ListDialog:
        if (const auto picked = co_await (new SelectionListDialog(*m_table, m_controlName))->ShowAsync())
            Take(picked->ResultId);
        break;
    case Picker::RowDialog:
        // Here 0 means that nothing was picked, and the present id stays.
        if (const int id = co_await UniversalRowDialog(*m_table); id > 0)
            Take(id);
        break;
    }
}

void SelectBox::contextMenuEvent(QContextMenuEvent*)
{
    if (m_picker == Picker::ListDialog && !IsPerson(m_table->Name()))
        (new IndividualTemplateDialog(m_controlName))->ShowWindow();
}

void SelectBox::Take(int id)
{
    // Set before the signal, so a handler that asks Id() gets the new one, though the name may
    // still be on its way. Picking the same row again also emits.
    SetId(id);
    emit IdChanged(id);
}

} // namespace korvane
