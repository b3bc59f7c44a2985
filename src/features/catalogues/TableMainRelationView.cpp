/*
 * Lists the relations of one table record beside a form for the chosen one, with a grid that says
 * how the columns of its view are shown. Load empties the form, reads the server's view and column
 * names and then the relations; picking a row leads through ShowRelation and Edit to
 * FillDataGridWithServerData. All of these share m_edited, the relation in the form, which is null
 * while the hint page shows. Edit is where it is replaced, and input is first written back to the
 * old relation. Nothing is stored until SaveRelation, apart from a new relation, which AddRelation
 * inserts at once.
 */
#include "features/catalogues/TableMainRelationView.h"

#include "controls/editor/RecordSaver.h"
#include "core/Error.h"
#include "store/DummyTable.h"
#include "store/tables/system/KorvaneTableMain.h"
#include "store/tables/system/KorvaneTableRelations.h"
#include "ui/Buttons.h"
#include "ui/EmptyState.h"
#include "ui/FormPanel.h"
#include "ui/Inputs.h"
#include "ui/Labels.h"
#include "ui/Message.h"
#include "ui/StateOverlay.h"

#include <QComboBox>
#include <QLineEdit>
#include <QStackedLayout>

namespace korvane {

namespace {

using Relation = KorvaneTableRelations;
using Property = RelationGridProperty;

ValueTable<Property>::Columns GridColumns()
{
    // The member pointer is captured by value, so the callbacks still work after GridColumns has
    // returned. One lambda thus serves all three check box columns, which differ in member and
    // title.
    const auto flag = [](bool Property::* member) {
        return ValueColumn<Property>{.width = 84,
                                     .checked = [member](const Property& row) { return row.*member; },
                                     .setChecked = [member](Property& row, bool on) { row.*member = on; }};
    };
    auto visible = flag(&Property::Visible);
    visible.title = "sichtbar";
    auto left = flag(&Property::AlignmentLeft);
    left.title = "linksbündig";
    auto document = flag(&Property::ShowDocument);
    document.title = "Dokument";
    return {{.title = "Spalte", .text = [](const Property& row) { return row.ColumnName; }},
            {.title = "Beschriftung",
             .text = [](const Property& row) { return row.ColumnHeader; },
             .setText = [](Property& row, const QString& text) { row.ColumnHeader = text; }},
            visible,
            left,
            document};
}

// Replaces the entries and leaves none chosen. A combo box picks its first entry by itself when it
// is filled from empty, and TakeInput would then store that column as if the user had chosen it;
// the reset to -1 prevents this.
void Fill(QComboBox* box, const QStringList& entries)
{
    const QSignalBlocker quiet(box);
    box->clear();
    box->addItems(entries);
    box->setCurrentIndex(-1);
}

/// No entry is chosen for a name that is not offered, and none for an empty one.
void Choose(QComboBox* box, const QString& text)
{
    const QSignalBlocker quiet(box);
    // findText returns -1 for a name without a match, which clears the choice. The match is
    // case-sensitive: a stored "ID" does not choose an offered "Id".
    box->setCurrentIndex(text.isEmpty() ? -1 : box->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive));
}

} // namespace

TableMainRelationView::TableMainRelationView()
    : m_relations(new ValueTable<KorvaneTableRelationsPtr>(
          "listViewRelation", {{.title = "Name", .text = [](const auto& row) { return row->RelationName; }},
                               {.title = "Sicht", .text = [](const auto& row) { return row->RelationTableName; }}})),
      m_grid(new ValueTable<Property>("viewDataGrid", GridColumns())),
      m_name(ui::LineEdit("RelationName")),
      m_viewName(ui::ComboBox("selectViewName")),
      m_fieldName(ui::ComboBox("comboFieldName")),
      m_viewFieldName(ui::ComboBox("comboViewFieldName")),
      m_detail(new QStackedLayout)
{
    m_relations->SetKey([](const KorvaneTableRelationsPtr& row) { return row->Id; });
    m_relations->SetUnsaved([](const KorvaneTableRelationsPtr& row) { return RecordSaver::IsUnsaved(*row); });
    m_relations->SetEmptyText("table_view", "Noch keine Sichten");
    m_grid->SetEmptyText("view_column", "Keine Spalten", "Wählen Sie eine Sicht des Servers.");
    m_viewName->setMinimumContentsLength(24);

    auto* detail = new QWidget;
    detail->setObjectName("gridRelationDetail");
    auto* form = new FormPanel{{"Name", m_name},
                               {"Sicht des Servers", m_viewName},
                               {"Feld der Tabelle", m_fieldName},
                               {"Feld der Sicht", m_viewFieldName}};
    ui::Column{form, ui::Grow(m_grid),
               ui::Row{ui::Stretch(), ui::OnCommand(ui::PrimaryButton("btnSave", "Speichern", "save"), this,
                                                    &TableMainRelationView::SaveRelation)}}
        .AttachTo(detail);
    // The order of the pages matters: Edit switches by index, 0 for this hint and 1 for the form.
    m_detail->addWidget(new EmptyState("touch_app", "Keine Sicht ausgewählt"));
    m_detail->addWidget(detail);

    auto* detailArea = new QWidget;
    detailArea->setLayout(m_detail);
    ui::Row{ui::Column{ui::OnClick(ui::Button("btnRelationAdd", "Sicht hinzufügen", "add"), this,
                                   &TableMainRelationView::AddRelation),
                       ui::Grow(m_relations)},
            ui::Grow(detailArea)}
        .Margins(theme::Padding)
        .AttachTo(this);
    m_relations->setFixedWidth(220);

    connect(m_relations, &ValueTableBase::CurrentChanged, this, &TableMainRelationView::ShowRelation);
    // Qt emits activated for a choice by the user, not for setCurrentIndex, so filling the form
    // does not come through here. The view's name goes into the relation at once, because the grid
    // is filled from RelationTableName; TakeInput therefore leaves the name out.
    connect(m_viewName, &QComboBox::activated, this, [this] {
        if (!m_edited)
            return;
        m_edited->RelationTableName = m_viewName->currentText();
        FillDataGridWithServerData();
    });
}

Handler TableMainRelationView::Load(TablePtr record)
{
    const auto table = std::static_pointer_cast<KorvaneTableMain>(record);
    const BusyScope busy(m_relations->State());
    // Must come before ReadServerNames. Fill clears the choice in the column boxes, and TakeInput
    // would then find nothing to write back to the relation that was open.
    Edit(nullptr);
    m_relations->SetRows({});
    // The text is carried out of the handler because C++ does not allow co_await inside a catch
    // block. After the message the relations are still read, so a failure to get the view names
    // does not hide them.
    QString failure;
    try {
        co_await ReadServerNames(table->TableObject);
    } catch (const Error& error) {
        failure = QString::fromStdString(error.what());
    }
    if (!failure.isEmpty())
        co_await ui::Tell(failure, "ich bekomme die Views nicht!");
    co_await RecordSaver::WhenIdle();
    m_relations->SetRows(co_await Table::Select<Relation>(Where(&Relation::TableMainId, table->Id)));
}

// Both queries finish before the first box is touched. If either throws, the boxes and the grid
// keep their contents, and Load reports the error.
Task<> TableMainRelationView::ReadServerNames(QString tableName)
{
    QStringList views;
    for (const DummyTable& view : co_await Table::SelectView("sys.views"))
        views << view.StrCol(1);
    views.sort();
    const QStringList columns = co_await Table::GetViewColumns(tableName);
    Fill(m_viewName, views);
    Fill(m_fieldName, columns);
    m_grid->SetRows({});
}

void TableMainRelationView::Clear()
{
    Edit(nullptr);
    m_relations->SetRows({});
}

Handler TableMainRelationView::ShowRelation()
{
    const auto relation = m_relations->Current();
    // With no current row, value_or hands Edit a null pointer, which closes the form and shows the
    // hint.
    Edit(relation.value_or(nullptr));
    if (!m_edited)
        co_return;
    co_await FillDataGridWithServerData();
    Choose(m_fieldName, m_edited->FieldName);
    Choose(m_viewFieldName, m_edited->ViewFieldName);
}

void TableMainRelationView::Edit(KorvaneTableRelationsPtr relation)
{
    // The inputs still belong to the old relation here. If m_edited were replaced first, opening B
    // after typing "x" as the name of A would write "x" into B.
    TakeInput();
    m_edited = std::move(relation);
    m_detail->setCurrentIndex(m_edited ? 1 : 0);
    if (!m_edited)
        return;
    m_name->setText(m_edited->RelationName);
    Choose(m_viewName, m_edited->RelationTableName);
    Choose(m_fieldName, m_edited->FieldName);
    // The box may still hold the columns of the view shown before, so the stored name may find no
    // entry yet. That loses nothing, since TakeInput skips a box without a choice;
    // FillDataGridWithServerData chooses again once the columns are there.
    Choose(m_viewFieldName, m_edited->ViewFieldName);
}

/// The relation is edited in place and stored only by the save button.
void TableMainRelationView::TakeInput()
{
    if (!m_edited)
        return;
    m_edited->RelationName = m_name->text();
    // An index of -1 means that nothing is chosen, perhaps because the stored column is no longer
    // offered. The stored name is kept then, not overwritten with an empty one.
    if (m_fieldName->currentIndex() >= 0)
        m_edited->FieldName = m_fieldName->currentText();
    if (m_viewFieldName->currentIndex() >= 0)
        m_edited->ViewFieldName = m_viewFieldName->currentText();
}

Handler TableMainRelationView::FillDataGridWithServerData()
{
    // Holds on to the relation that the columns are read for, as m_edited can change during each
    // co_await. It also keeps the object alive until the comparison below.
    const KorvaneTableRelationsPtr relation = m_edited;
    co_await m_fill.Begin();
    if (relation->RelationTableName.isEmpty()) {
        m_grid->SetRows({});
        co_return;
    }
    const BusyScope busy(m_grid->State());
    const QStringList columns = co_await Table::GetViewColumns(relation->RelationTableName);
    // Another relation was opened while the server answered; these columns belong to the old one
    // and are dropped.
    if (relation != m_edited)
        co_return;
    // Fill leaves nothing chosen, so Choose has to follow it.
    Fill(m_viewFieldName, columns);
    Choose(m_viewFieldName, relation->ViewFieldName);
    m_grid->SetRows(relation_layout::Apply(columns, relation->LayoutDefinition));
}

Handler TableMainRelationView::AddRelation()
{
    const auto table = std::static_pointer_cast<KorvaneTableMain>(Record());
    if (!table)
        co_return;
    const auto relation = std::make_shared<Relation>();
    relation->TableMainId = table->Id;
    relation->RelationName = "neue Sicht";
    co_await relation->Insert();
    // The panel may have moved to another record during the insert. The new relation stays stored,
    // but the list now on screen is not its own and is left alone.
    if (Record() != table)
        co_return;
    // Read through the panel's own load, which overtakes one that may have begun before the insert.
    co_await Reload();
    // The list was read anew, so the row is looked up by Id and not by comparing pointers with the
    // inserted object.
    m_relations->Select([&](const KorvaneTableRelationsPtr& row) { return row->Id == relation->Id; });
}

Handler TableMainRelationView::SaveRelation()
{
    if (!m_edited)
        co_return;
    TakeInput();
    if (m_edited->RelationName.isEmpty())
        m_edited->RelationName = "unbekannt";
    // The replacement name must also go into the field: the next TakeInput reads the field and
    // would put the empty name back.
    m_name->setText(m_edited->RelationName);
    // Changes in the grid enter the relation here, not in TakeInput. Without a view, the layout of
    // an empty list is written.
    m_edited->LayoutDefinition =
        m_edited->RelationTableName.isEmpty() ? relation_layout::Write({}) : relation_layout::Write(m_grid->Rows());
    // A refusal is reported, and the relation keeps its edits through a new reading of the list until it is saved.
    co_await RecordSaver::Save(m_edited);
    m_relations->Refresh();
}

} // namespace korvane
