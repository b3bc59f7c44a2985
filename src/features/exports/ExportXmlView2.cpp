/*
 * Edits an XML export: a header form, the nodes of the file with their attributes, and a test that
 * has the server build the file for one record. The nodes form a flat list in which Sequence gives
 * the place and IndentLevel the depth; the panel keeps them in m_nodes and shows them through
 * N::Sorted. Node and attribute forms save by themselves when a binding reports a save as due,
 * then have their list redrawn. The buttons for adding, moving and indenting write to the store at
 * once.
 */
#include "features/exports/ExportXmlView2.h"

#include "controls/editor/FieldBinding.h"
#include "controls/editor/Fields.h"
#include "controls/editor/RecordPanel.h"
#include "controls/editor/RecordSaver.h"
#include "controls/inputs/SelectBoxString.h"
#include "controls/list/ListPage.h"
#include "core/Error.h"
#include "features/dashboards/ViewChooser.h"
#include "features/exports/XmlExportNodes.h"
#include "store/files/FileService.h"
#include "store/tables/exports/KorvaneXmlExportAttribute.h"
#include "store/tables/exports/KorvaneXmlExportNode.h"
#include "ui/Buttons.h"
#include "ui/Desktop.h"
#include "ui/Inputs.h"
#include "ui/Labels.h"
#include "ui/Layout.h"
#include "ui/Menus.h"
#include "ui/Message.h"
#include "ui/Mouse.h"
#include "ui/ValueTable.h"

#include <QLineEdit>
#include <QStackedWidget>

namespace korvane {
namespace {

using H = KorvaneXmlExportHeader;
using Node = KorvaneXmlExportNode;
using Attribute = KorvaneXmlExportAttribute;
namespace N = XmlExportNodes;

QString IconOf(const Node& node)
{
    // Indexed by NodeType, so the order has to follow the type numbers: type 1 gives "refresh".
    // For a number outside the list, such as 5, value() answers "help_outline" instead of failing.
    static const QStringList icons = {"description", "refresh", "clear"};
    return icons.value(node.NodeType, "help_outline");
}

/// A form over one node or attribute, whose table choice offers the server's tables and whose value choice the
/// columns of the chosen table.
class SourceForm : public QWidget
{
public:
    SourceForm(Form form, SelectBoxString* table, SelectBoxString* value, std::function<void()> saved)
        : m_table(table), m_value(value), m_saved(std::move(saved))
    {
        // The form has to hang below this widget before the loop, because FieldBinding::Below
        // looks for the bindings there.
        ui::Column{form, ui::Stretch()}.AttachTo(this);
        for (FieldBinding* binding : FieldBinding::Below(this))
            binding->OnSaveDue(this, [this] { Save(); });
        connect(m_table, &SelectBoxString::Changed, this, [this] { FillColumns(); });
    }

    // Takes null to show nothing: Save and FillColumns then return without work. The record is
    // moved only after BindAll has used it, since a moved-from pointer would bind nothing.
    void Bind(TablePtr record)
    {
        FieldBinding::BindAll(this, record);
        m_record = std::move(record);
        FillColumns();
    }

    void OfferTables(const QStringList& tables) { ViewChooser::Offer(m_table, tables); }

private:
    Handler Save()
    {
        if (!m_record)
            co_return;
        // The owner's list is redrawn only if the save answers true.
        if (co_await RecordSaver::Save(m_record))
            m_saved();
    }

    Handler FillColumns()
    {
        // A quick change of record or table can start a second read before the first is back; the
        // newer one takes over, so that the box does not end with the columns of an earlier table.
        co_await m_columns.Begin();
        if (!m_record)
            co_return;
        // Read by field name, because the record may be a node or an attribute, and both have a
        // TableName.
        const QString table = m_record->FieldText("TableName");
        // Going from one node to another of the same table needs no new read, as the box already
        // offers its columns.
        if (table == m_columnsOf)
            co_return;
        m_value->SetLoading();
        // An empty entry first, so that a value can be taken back.
        ViewChooser::Offer(m_value, QStringList{""} + co_await ViewChooser::ColumnNames(table));
        // Noted only after the read has succeeded, so that a failed one is tried again at the next
        // call.
        m_columnsOf = table;
    }

    SelectBoxString* m_table;
    SelectBoxString* m_value;
    std::function<void()> m_saved;
    TablePtr m_record;
    // Starts as a line break, which is no table's name. With an empty start, a first record
    // without a table would look already filled and the box would miss its empty entry.
    QString m_columnsOf = "\n";
    LatestLoad m_columns;
};

// Shows the nodes on the left and the picked node or attribute on the right. The list rows and
// m_nodes share the same records, so an edit in a form shows up once the list is set again.
class NodesPanel : public RecordPanel
{
public:
    NodesPanel()
        : m_list(new ValueTable<KorvaneXmlExportNodePtr>("listview")),
          m_attributes(new ValueTable<KorvaneXmlExportAttributePtr>("listAttributes")),
          m_panes(new QStackedWidget)
    {
        m_list->SetColumns({{.title = "Knoten",
                             .text =
                                 [](const KorvaneXmlExportNodePtr& node) {
                                     // Four characters stand in front of the name for each level,
                                     // so a node at level 2 is set in by eight.
                                     return QString(node->IndentLevel * 4, QChar(0x2007)) + node->Name;
                                 },
                             .icon = [](const KorvaneXmlExportNodePtr& node) { return ui::Icon(IconOf(*node)); }},
                            {.title = "Quelle", .text = [](const KorvaneXmlExportNodePtr& node) {
                                 // Without a column the node's default is shown; otherwise table
                                 // and column, as in "KorvaneGroup.GroupName".
                                 return node->Value.isEmpty() ? node->DefaultValue
                                                              : node->TableName + "." + node->Value;
                             }}});
        m_list->SetEmptyText("account_tree", "Noch keine Knoten",
                             "Fügen Sie Knoten hinzu oder lesen Sie eine Beispieldatei.");
        m_attributes->SetColumns(
            {{.title = "Attribut", .text = [](const KorvaneXmlExportAttributePtr& a) { return a->AttributeName; }},
             {.title = "Vorgabe", .text = [](const KorvaneXmlExportAttributePtr& a) { return a->DefaultValue; }}});
        m_attributes->SetEmptyText("label_off", "Keine Attribute");

        SelectBoxString *nodeTable = nullptr, *nodeValue = nullptr, *attributeTable = nullptr,
                        *attributeValue = nullptr;
        m_nodePane = new SourceForm(
            Form{ui::Section("Knoten"), Field(&Node::Name).Caption("Name"),
                 TextChoiceField(&Node::TableName).Caption("Tabelle").Named("autoNodeTable").Keep(nodeTable),
                 TextChoiceField(&Node::Value).Caption("Spalte").Named("autoNodeTableField").Keep(nodeValue),
                 Field(&Node::DefaultValue).Caption("Vorgabe")},
            nodeTable, nodeValue, [this] { RefreshList(); });
        m_attributePane = new SourceForm(Form{ui::Section("Attribut"), Field(&Attribute::AttributeName).Caption("Name"),
                                              TextChoiceField(&Attribute::TableName)
                                                  .Caption("Tabelle")
                                                  .Named("autoAttributeTable")
                                                  .Keep(attributeTable),
                                              TextChoiceField(&Attribute::Value)
                                                  .Caption("Spalte")
                                                  .Named("autoAttributeTableField")
                                                  .Keep(attributeValue),
                                              Field(&Attribute::DefaultValue).Caption("Vorgabe")},
                                         attributeTable, attributeValue, [this] { m_attributes->Refresh(); });
        m_nodePane->setObjectName("gridNodeDetail");
        m_attributePane->setObjectName("gridNodeDetailAttribute");
        // Page 0 is the node with its attributes, page 1 the form of a single attribute. ShowNode
        // and ShowAttribute choose them by number, so the order of these two calls matters.
        m_panes->addWidget(ui::Column{m_nodePane, ui::Heading("Attribute"), ui::Grow(m_attributes)}.ToWidget());
        m_panes->addWidget(m_attributePane);

        QPushButton* add = ui::Button("btnAdd", "Neu", "add");
        ui::AttachMenu(add, [this] {
            // The loop entries are added as nodes like any other and differ from an element in
            // their type alone.
            return MenuEntries{{"flyoutAddNode", "Knoten", "description", [this] { Add("neues Node", N::Element); }},
                               {"flyoutAddAttribute", "Attribut", "label", [this] { AddAttribute(); }},
                               {"flyoutAddWhile", "Schleife (while)", "refresh", [this] { Add("while", N::While); }},
                               {"flyoutAddWend", "Schleifenende (wend)", "clear", [this] { Add("wend", N::Wend); }}};
        });
        const auto icon = [this](const char* name, const char* glyph, const char* tip, auto action) {
            QToolButton* button = ui::IconButton(name, glyph, tip);
            connect(button, &QToolButton::clicked, this, action);
            return button;
        };
        ui::Column{ui::Row{add, icon("btnUp", "arrow_upward", "Nach oben", [this] { Move(-15); }),
                           icon("btnDown", "arrow_downward", "Nach unten", [this] { Move(15); }),
                           icon("btnRemoveLevel", "format_indent_decrease", "Ebene höher", [this] { Level(-1); }),
                           icon("btnInsertLevel", "format_indent_increase", "Ebene tiefer", [this] { Level(1); }),
                           ui::Stretch(),
                           ui::OnClick(ui::Button("btnImport", "Beispieldatei lesen", "upload_file"), this,
                                       &NodesPanel::ImportSample)},
                   ui::Grow(ui::Split(m_list, m_panes, 420))}
            .AttachTo(this);
        connect(m_list, &ValueTableBase::CurrentChanged, this, &NodesPanel::ShowNode);
        connect(m_attributes, &ValueTableBase::CurrentChanged, this, &NodesPanel::ShowAttribute);
        m_panes->setEnabled(false);
        // The tables do not depend on the record, so they are read once and offered to both forms.
        LoadTables();
    }

protected:
    Handler Load(TablePtr record) override
    {
        m_nodes = co_await N::AssignNodes(std::static_pointer_cast<H>(record));
        m_list->SetRows(N::Sorted(m_nodes));
        // Called directly, so that the forms match the new rows even if the list reports no change
        // of its current row.
        ShowNode();
    }

    void Clear() override
    {
        m_nodes.clear();
        m_list->SetRows({});
        // With no rows left this binds null to the node form, empties the attributes and disables
        // the panes.
        ShowNode();
    }

private:
    KorvaneXmlExportHeaderPtr Header() const { return std::static_pointer_cast<H>(Record()); }

    Handler LoadTables()
    {
        const QStringList tables = co_await FileService::GetTables();
        m_nodePane->OfferTables(tables);
        m_attributePane->OfferTables(tables);
    }

    // The selection stays on its row, whichever node has come there.
    void RefreshList()
    {
        // Taken before the rows are replaced, since setting them may move the selection.
        const int row = m_list->CurrentRow();
        m_list->SetRows(N::Sorted(m_nodes));
        m_list->SelectRow(row);
    }

    // Brings the right side in line with the current node and returns from an attribute to the
    // node page. The attribute list gets a copy of the node's vector, so a later change to that
    // vector needs another SetRows, as AddAttribute does.
    void ShowNode()
    {
        const std::optional<KorvaneXmlExportNodePtr> node = m_list->Current();
        m_panes->setEnabled(node.has_value());
        m_panes->setCurrentIndex(0);
        m_nodePane->Bind(node ? *node : nullptr);
        m_attributes->SetRows(node ? (*node)->Attributes : std::vector<KorvaneXmlExportAttributePtr>());
    }

    void ShowAttribute()
    {
        // When the attribute list has no current row, as after it was refilled, the page chosen by
        // ShowNode stays in front.
        if (const std::optional<KorvaneXmlExportAttributePtr> attribute = m_attributes->Current()) {
            m_attributePane->Bind(*attribute);
            m_panes->setCurrentIndex(1);
        }
    }

    Handler Add(QString name, int type)
    {
        if (!Header())
            co_return;
        // AddNode gets the address of m_nodes, so that the new node can join the panel's own list;
        // the current row tells it where the user stands.
        const auto node = co_await N::AddNode(Header(), &m_nodes, m_list->CurrentRow(), name, type);
        m_list->SetRows(N::Sorted(m_nodes));
        // The row of the new node is known only after sorting, so it is found by comparing
        // pointers.
        m_list->Select([&](const KorvaneXmlExportNodePtr& each) { return each == node; });
    }

    Handler AddAttribute()
    {
        const std::optional<KorvaneXmlExportNodePtr> node = m_list->Current();
        // Attributes belong to elements; nodes that open or close a loop get none.
        if (!Header() || !node || (*node)->NodeType != N::Element)
            co_return;
        auto attribute = std::make_shared<Attribute>();
        attribute->AttributeName = "neues_attribute";
        attribute->XmlExportNodeId = (*node)->Id;
        // Inserted before it joins the node's list, so that an insert that throws leaves the list
        // as it was.
        co_await attribute->Insert();
        (*node)->Attributes.push_back(attribute);
        m_attributes->SetRows((*node)->Attributes);
    }

    // Shifts Sequence by the step and lets the sorting find the new place. With a step of 15, a
    // node at 30 goes to 45: past a neighbour at 40, but not past one at 50.
    Handler Move(int step)
    {
        const std::optional<KorvaneXmlExportNodePtr> node = m_list->Current();
        if (!node)
            co_return;
        co_await (*node)->SaveValues({{&Node::Sequence, (*node)->Sequence + step}});
        RefreshList();
    }

    // Changes the depth of the current node alone; the nodes after it keep theirs. A step that
    // would lead below 0 is ignored, so level 0 stays when -1 is asked for.
    Handler Level(int step)
    {
        const std::optional<KorvaneXmlExportNodePtr> node = m_list->Current();
        if (!node || (*node)->IndentLevel + step < 0)
            co_return;
        co_await (*node)->SaveValues({{&Node::IndentLevel, (*node)->IndentLevel + step}});
        RefreshList();
    }

    Handler ImportSample()
    {
        const KorvaneXmlExportHeaderPtr header = Header();
        if (!header)
            co_return;
        // Qt separates the filters of a file dialog with two semicolons, so "Alle Dateien" is a
        // second choice beside the XML files. A cancelled dialog gives an empty path and ends the
        // import quietly.
        const QString path = co_await Desktop::Current().PickFile(Desktop::FileType("xml") + ";;Alle Dateien (*)");
        if (path.isEmpty())
            co_return;
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            throw Error(QString("Die Datei %1 kann nicht gelesen werden.").arg(path));
        // Begins after the dialog, so that the wait cursor covers only the import and the reload.
        const WaitCursor waiting;
        co_await N::ImportSample(header, file.readAll());
        // The import works on the header and not on m_nodes, so the panel reads its nodes again to
        // show the result.
        co_await Reload();
    }

    ValueTable<KorvaneXmlExportNodePtr>* m_list;
    ValueTable<KorvaneXmlExportAttributePtr>* m_attributes;
    QStackedWidget* m_panes;
    SourceForm* m_nodePane;
    SourceForm* m_attributePane;
    N::Nodes m_nodes;
};

/// Builds the file of one record on the server and says how that went.
class TestPanel : public RecordPanel
{
public:
    TestPanel() : m_id(ui::LineEdit("textboxTestId"))
    {
        m_id->setPlaceholderText("Id des Datensatzes");
        ui::Column{ui::Paragraph("Der Server schreibt die Datei eines Datensatzes in das Zielverzeichnis."),
                   ui::Row{m_id,
                           ui::OnClick(ui::PrimaryButton("btnGo", "Erstellen", "play_arrow"), this, &TestPanel::Go),
                           ui::Stretch()},
                   ui::Stretch()}
            .AttachTo(this);
    }

protected:
    // The test needs nothing from the store; Go asks for the record's id when it is pressed.
    Handler Load(TablePtr) override { co_return; }

private:
    Handler Go()
    {
        if (!Record())
            co_return;
        bool isNumber = false;
        // " 42 " gives 42, while an empty text, "12a" or a number beyond the range of int clears
        // isNumber and leads to the error below.
        const int recordId = m_id->text().trimmed().toInt(&isNumber);
        if (!isNumber)
            throw Error("Bitte geben Sie die Id des Datensatzes als ganze Zahl ein.");
        QString answer;
        {
            // The inner block ends the wait cursor before the message or the error appears.
            const WaitCursor waiting;
            answer = co_await FileService::CreateXmlExport(Record()->Id, recordId);
        }
        // Anything but exactly "OK" counts as a failure, an empty answer included; the answer
        // itself is not shown.
        if (answer != "OK")
            throw Error(QString("Der Server hat die Datei für den Datensatz %1 nicht erstellt.").arg(recordId));
        co_await ui::Tell(QString("Die Datei für den Datensatz %1 wurde erstellt.").arg(recordId), "XML-Export");
    }

    QLineEdit* m_id;
};

} // namespace

ExportXmlView2::ExportXmlView2()
{
    AddTab("Export",
           Form{ui::Section("Export"), Field(&R::Name).Caption("Name"),
                TextChoiceField(&R::TableName).Caption("Tabelle").Named("autoHeaderTable").Keep(m_table),
                TextChoiceField(&R::TableField).Caption("Schlüsselfeld").Named("autoHeaderTableField").Keep(m_field),
                ui::Section("Datei"), Field(&R::RootName).Caption("Wurzelelement"),
                Field(&R::DestinationDirectory).Caption("Zielverzeichnis"),
                Field(&R::FilePrefix).Caption("Dateipräfix")});
    AddTab("Knoten", new NodesPanel);
    AddTab("Test", new TestPanel);
    // The key field is a column of the header's table, so its choices are filled again for a new
    // record and for a new table.
    connect(this, &RecordEditor::RecordChanged, this, &ExportXmlView2::FillFields);
    connect(m_table, &SelectBoxString::Changed, this, &ExportXmlView2::FillFields);
    LoadTables();
}

Handler ExportXmlView2::LoadTables()
{
    ViewChooser::Offer(m_table, co_await FileService::GetTables());
}

Handler ExportXmlView2::FillFields()
{
    const auto header = Current();
    // Returns before SetLoading, so that the box is not left loading when there is no record to
    // fill it for.
    if (!header)
        co_return;
    m_field->SetLoading();
    // The empty entry allows the key field to be taken back, and it is the only one offered while
    // the header has no table.
    ViewChooser::Offer(m_field, QStringList{""} + co_await ViewChooser::ColumnNames(header->TableName));
}

void RegisterExportXmlPage()
{
    ListPage::Register<ExportXmlView2>({.pageName = "ExportXmlPage",
                                        .table = &KorvaneXmlExportHeader::StaticInfo(),
                                        .listKey = "EXPORTXMLPAGE.LISTVIEW",
                                        .newValues = {{&KorvaneXmlExportHeader::Name, "neuer Export"}}});
}

} // namespace korvane
