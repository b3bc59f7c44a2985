/*
 * Edits one export definition in three tabs: its form, the exported columns and the run. A new
 * record fills the owner list and the dependent choices; afterwards a change of owner kind, view
 * or replication refills what depends on it. The column tab writes its choices as rows of their
 * own as they are made, apart from the form's record. The run tab passes the record's id to
 * ExportData and collects the answered lines.
 */
#include "features/exports/ExportView.h"

#include "controls/editor/FieldBinding.h"
#include "controls/editor/Fields.h"
#include "controls/editor/RecordPanel.h"
#include "controls/inputs/SelectBoxDataRow.h"
#include "controls/inputs/SelectBoxString.h"
#include "controls/inputs/Shifter.h"
#include "controls/list/ListPage.h"
#include "features/dashboards/ViewChooser.h"
#include "features/exports/ExportData.h"
#include "store/tables/exports/KorvaneExportColumn.h"
#include "store/tables/staff/KorvaneCompany.h"
#include "store/tables/staff/KorvaneEmployee.h"
#include "store/tables/staff/KorvaneGroup.h"
#include "ui/Buttons.h"
#include "ui/Layout.h"
#include "ui/Mouse.h"
#include "ui/ValueTable.h"

namespace korvane {
namespace {

using E = KorvaneExport;
using C = KorvaneExportColumn;

QString EmployeeLabel(const KorvaneEmployee& employee)
{
    return employee.FirstName + " " + employee.LastName + ", " + employee.City;
}

/// The owner rows of a kind, by id and label.
Task<std::vector<NamedItems>> OwnerRows(QString kind)
{
    // A kind that is empty or unknown leaves the list empty.
    std::vector<NamedItems> rows;
    if (kind == "Unternehmen") {
        for (const auto& company : co_await Table::Select<KorvaneCompany>())
            rows.push_back({company->Id, company->Name});
    } else if (kind == "Gruppe") {
        for (const auto& group : co_await Table::Select<KorvaneGroup>())
            rows.push_back({group->Id, group->GroupName});
    } else if (kind == "Mitarbeiter") {
        for (const auto& employee : co_await Table::Select<KorvaneEmployee>())
            rows.push_back({employee->Id, EmployeeLabel(*employee)});
    }
    co_return rows;
}

Task<QString> OwnerLabel(QString kind, int id)
{
    // An id of 0 stands for no owner and is answered without a read.
    if (id == 0)
        co_return QString();
    if (kind == "Unternehmen")
        co_return (co_await Table::Get<KorvaneCompany>(id))->Name;
    if (kind == "Gruppe")
        co_return (co_await Table::Get<KorvaneGroup>(id))->GroupName;
    if (kind == "Mitarbeiter") {
        const auto employee = co_await Table::Get<KorvaneEmployee>(id);
        // An Id of 0 marks a record that is no stored employee. Its empty fields would still give
        // the label " , ", because EmployeeLabel puts the separators in regardless.
        co_return employee->Id != 0 ? EmployeeLabel(*employee) : QString();
    }
    co_return QString();
}

/// The view's columns that are exported, chosen in a shifter; each choice is a row of its own.
class ColumnsPanel : public RecordPanel
{
public:
    ColumnsPanel() : m_shifter(new Shifter)
    {
        m_shifter->setObjectName("columnShifter");
        m_shifter->SetCaptions("Spalten der Sicht", "Exportierte Spalten");
        ui::Column{ui::Grow(m_shifter)}.AttachTo(this);
        connect(m_shifter, &Shifter::StringItemAdded, this, &ColumnsPanel::Add);
        connect(m_shifter, &Shifter::ItemRemoved, this, &ColumnsPanel::Remove);
    }

protected:
    Handler Load(TablePtr record) override
    {
        // The cast is unchecked. It holds because this panel is added to ExportView alone, whose
        // records are export definitions.
        const auto definition = std::static_pointer_cast<E>(record);
        std::vector<NamedItems> left, right;
        // Emptied before the first wait, so that a removal during the load finds no row id and
        // leads to another reload instead of a deletion.
        m_rows.clear();
        if (!definition->ViewName.isEmpty()) {
            // Columns not yet chosen have no row, so their position serves as id. View columns A,
            // B and C get 1, 2 and 3; if row 57 stores B, the left side keeps A (1) and C (3), the
            // right side shows B (57), and m_rows holds 57.
            int position = 0;
            for (const QString& name : co_await ViewChooser::ColumnNames(definition->ViewName))
                left.push_back({++position, name});
            for (const auto& row : co_await Table::Select<C>(Where(&C::ExportId, definition->Id))) {
                // Each match is taken out of the left side, so a second row for the same column
                // finds nothing and is left out as well.
                const auto found = std::ranges::find(left, row->ColumnName, &NamedItems::Name);
                if (found == left.end())
                    continue; // the view no longer has it
                left.erase(found);
                right.push_back({row->Id, row->ColumnName});
                m_rows.push_back(row->Id);
            }
        }
        m_shifter->SetCollections(std::move(left), std::move(right));
    }

    void Clear() override { m_shifter->SetCollections({}, {}); }

private:
    Handler Add(QString name)
    {
        const auto definition = std::static_pointer_cast<E>(Record());
        if (!definition)
            co_return;
        auto row = std::make_shared<C>();
        row->ExportId = definition->Id;
        row->ColumnName = name;
        // The shifter has already moved the column under its position number. The reload after the
        // insert replaces that number with the id of the stored row, which Remove needs.
        co_await row->Insert();
        Reload();
    }

    Handler Remove(int id)
    {
        // Until the lists are read again, a column moved across still carries its position: that is no row id.
        if (!Record() || std::ranges::find(m_rows, id) == m_rows.end()) {
            Reload();
            co_return;
        }
        // The row is read again before it is deleted: it may be gone by now, and it has to belong
        // to the definition that is shown.
        const auto row = co_await Table::Get<C>(id);
        if (row->Id != 0 && row->ExportId == Record()->Id)
            co_await row->Remove();
        Reload();
    }

    Shifter* m_shifter;
    std::vector<int> m_rows;
};

/// Runs the definition and keeps the result lines of every run until they are cleared.
class RunPanel : public RecordPanel
{
public:
    RunPanel() : m_lines(new ValueTable<QString>("listExecute", {{.text = [](const QString& line) { return line; }}}))
    {
        // Two different states: this text stands before a first run, the next one after a run that
        // answered no lines.
        m_lines->SetUnreadText("output", "Noch nicht ausgeführt");
        m_lines->SetEmptyText("output", "Keine Zeilen", "Die Ausführung hat nichts gemeldet.");
        QPushButton* run = ui::OnClick(ui::PrimaryButton("btnRun", "Ausführen", "play_arrow"), this, &RunPanel::Run);
        QPushButton* clear = ui::Button("btnClear", "Leeren", "clear_all");
        connect(clear, &QPushButton::clicked, this, [this] {
            m_lines->SetRows({});
            // An empty set of rows alone would read as a run without lines, so the list is put
            // back to its state before the first run.
            m_lines->ShowUnread();
        });
        ui::Column{ui::Row{run, clear, ui::Stretch()}, ui::Grow(m_lines)}.AttachTo(this);
    }

protected:
    // A record brings nothing to read here, so lines from a definition shown earlier stay in the
    // list.
    Handler Load(TablePtr) override { co_return; }

private:
    Handler Run()
    {
        if (!Record())
            co_return;
        const WaitCursor waiting;
        // Earlier lines come first and the new ones follow: two lines already shown and three
        // answered make five.
        std::vector<QString> lines = m_lines->Rows();
        // The record needs a stored id here, because ExportXmlData takes 0 as a call for every
        // definition.
        for (const QString& line : co_await ExportData::ExportXmlData(Record()->Id))
            lines.push_back(line);
        m_lines->SetRows(std::move(lines));
    }

    ValueTable<QString>* m_lines;
};

} // namespace

ExportView::ExportView() : m_owner(new SelectBoxDataRow)
{
    m_owner->setObjectName("selectDataRow");
    // The owner box holds an id and a label instead of a plain field value, so its binding gets
    // its own pair of functions: one shows ObjectId in the box, the other takes it back into the
    // record.
    const auto showOwner = [this](const Table& record) { m_owner->SetId(static_cast<const E&>(record).ObjectId); };
    const auto takeOwner = [this](Table& record) { static_cast<E&>(record).ObjectId = m_owner->Id(); };
    auto* ownerBinding = new FieldBinding(m_owner, {"ObjectId"}, showOwner, takeOwner);
    // Qt calls slots in the order in which they were connected. The pick therefore goes through
    // the binding before ShowOwnerLabel, connected further down, reads ObjectId from the record.
    connect(m_owner, &SelectBoxDataRow::IdChanged, ownerBinding, &FieldBinding::Edit);

    AddTab("Export", Form{ui::Section("Export"), Field(&R::Name).Caption("Name"), Field(&R::FileName).Caption("Datei"),
                          TextChoiceField(&R::ViewName).Caption("Sicht").Named("selectViewName").Keep(m_viewName),
                          Switch(&R::Released).Caption("Freigegeben"), ui::Section("Besitzer"),
                          TextChoiceField(&R::ObjectName, {"Unternehmen", "Gruppe", "Mitarbeiter"})
                              .Caption("Art")
                              .Named("selectObjectName")
                              .Keep(m_objectName),
                          korvane::Field(ownerBinding, "Besitzer"), ui::Section("Verteilung"),
                          TextChoiceField(&R::ReplicationObjectName, {"keine", "Gruppe", "Mitarbeiter"})
                              .Caption("Je")
                              .Named("selectReplicationObjectName")
                              .Keep(m_replicationObjectName),
                          TextChoiceField(&R::ReplicationColumnName)
                              .Caption("Feld des Empfängers")
                              .Named("selectReplicationColumnName")
                              .Keep(m_replicationColumnName),
                          TextChoiceField(&R::ViewColumnName)
                              .Caption("Feld der Sicht")
                              .Named("selectViewColumnName")
                              .Keep(m_viewColumnName),
                          ui::Section("Prozedur"), Field(&R::StoredProcedureName).Caption("Name"),
                          Field(&R::StoredProcedureParameterName).Caption("Parameter"), CustomRows()});
    AddTab("Spalten", new ColumnsPanel);
    AddTab("Ausführen", new RunPanel);

    connect(this, &RecordEditor::RecordChanged, this, [this] {
        FillOwners();
        FillChoices();
    });
    // The owner's label is read again for the new kind, so that it names the owner that the export goes to.
    connect(m_objectName, &SelectBoxString::Changed, this, [this] {
        FillOwners();
        ShowOwnerLabel();
    });
    connect(m_owner, &SelectBoxDataRow::IdChanged, this, &ExportView::ShowOwnerLabel);
    // The comparison column and the column tab both depend on the view. The reload matches the
    // stored columns against the new view; those it lacks disappear from the shifter, but their
    // rows are not deleted.
    connect(m_viewName, &SelectBoxString::Changed, this, [this] {
        FillChoices();
        ReloadPanels();
    });
    connect(m_replicationObjectName, &SelectBoxString::Changed, this, &ExportView::FillChoices);
    // The list of views does not depend on the record, so it is read once for the editor.
    LoadViews();
}

Handler ExportView::LoadViews()
{
    ViewChooser::Offer(m_viewName, co_await ViewChooser::ViewNames());
}

Handler ExportView::FillChoices()
{
    // Several signals can start this while an earlier fill is still reading; the newest one takes
    // over. It has its own LatestLoad, so that a label read does not end a fill of the choices.
    co_await m_choices.Begin();
    const auto definition = Current();
    if (!definition)
        co_return;
    // Without a view the box keeps the entries it had, and the same goes for the recipient's field
    // below when nothing is replicated.
    if (!definition->ViewName.isEmpty())
        ViewChooser::Offer(m_viewColumnName, co_await ViewChooser::ColumnNames(definition->ViewName));
    const QString replication = definition->ReplicationObjectName;
    // The columns come from the table whose records DoMultiExport later asks for this field by
    // name, so the two have to match.
    if (replication == "Gruppe" || replication == "Mitarbeiter")
        ViewChooser::Offer(m_replicationColumnName, co_await ViewChooser::ColumnNames(
                                                        replication == "Gruppe" ? "KorvaneGroup" : "KorvaneEmployee"));
}

Handler ExportView::FillOwners()
{
    const auto definition = Current();
    if (!definition)
        co_return;
    m_owner->SetItems(co_await OwnerRows(definition->ObjectName));
    // The label comes after the items, so that it is the last text set on the box.
    co_await ShowOwnerLabel();
}

Handler ExportView::ShowOwnerLabel()
{
    co_await m_label.Begin();
    const auto definition = Current();
    if (!definition)
        co_return;
    m_owner->SetText(co_await OwnerLabel(definition->ObjectName, definition->ObjectId));
}

void RegisterExportPage()
{
    ListPage::Register<ExportView>({.pageName = "ExportPage",
                                    .table = &KorvaneExport::StaticInfo(),
                                    .listKey = "EXPORTPAGE.LISTVIEW",
                                    .newValues = {{&KorvaneExport::Name, "neuer Export"}}});
}

} // namespace korvane
