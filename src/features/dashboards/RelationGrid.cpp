/*
 * Shows the rows of a dashboard item in a grid, opens the documents they name and exports what is
 * shown. CreateGrid takes the columns from the item's layout and the rows from XML elements, and
 * keeps the item, whose name later titles the PDF. Exports copy the shown content and write it in
 * the background. Documents are first fetched through UpdateChecker and then opened as local
 * files.
 */
#include "features/dashboards/RelationGrid.h"

#include "core/Error.h"
#include "core/Log.h"
#include "features/dashboards/DashboardProperty.h"
#include "store/files/FileLauncher.h"
#include "store/files/UpdateChecker.h"
#include "store/tables/exports/KorvaneDashboardItems.h"
#include "ui/Buttons.h"
#include "ui/Desktop.h"
#include "ui/Labels.h"
#include "ui/Layout.h"
#include "ui/Message.h"
#include "ui/Mouse.h"
#include "ui/Notice.h"

#include <QStandardPaths>

namespace korvane {
namespace {

// Any text other than "right" or "center", including an empty one, aligns left.
Qt::Alignment AlignmentOf(const QString& alignment)
{
    if (alignment == "right")
        return Qt::AlignRight;
    if (alignment == "center")
        return Qt::AlignHCenter;
    return Qt::AlignLeft;
}

// A document column is always made, merely hidden when not visible, and brings an icon column with
// it; an invisible text column is left out. For a text column A and documents B and C the result
// is icon of C, icon of B, A, B, C.
std::vector<GridColumn> ColumnsOf(const std::vector<DashboardProperty>& layout)
{
    std::vector<GridColumn> columns;
    for (const DashboardProperty& property : layout) {
        if (property.IsDocument) {
            columns.push_back(
                {GridColumn::Kind::Link, property.ColumnName, property.ColumnHeader, Qt::AlignLeft, !property.Visible});
            // Each icon column goes to the front, so that the last one made is leftmost.
            columns.insert(columns.begin(), {GridColumn::Kind::Icon, "unboundColumn"});
        } else if (property.Visible) {
            columns.push_back(
                {GridColumn::Kind::Text, property.ColumnName, property.ColumnHeader, AlignmentOf(property.Alignment)});
        }
    }
    return columns;
}

} // namespace

RelationGrid::RelationGrid()
    : m_header(ui::Label({}, theme::StrongFont())),
      m_excel(ui::Button("ButtonDownload", "Excel", "table_view")),
      m_pdf(ui::Button("ButtonDownloadPdf", "PDF", "picture_as_pdf")),
      m_notice(new Notice),
      m_grid(new DataGrid("dataGrid"))
{
    setObjectName("relationGrid");
    m_header->setObjectName("textblockHeader");
    m_excel->setToolTip("Die gezeigten Zeilen als Excel-Datei speichern");
    m_pdf->setToolTip("Die gezeigten Zeilen als PDF speichern und öffnen");
    m_grid->Filter()->setMaximumWidth(220);
    ui::OnClick(m_excel, this, &RelationGrid::SaveAsExcel);
    ui::OnClick(m_pdf, this, &RelationGrid::SaveAsPdf);
    // An icon belongs to no data column, so its handler looks at the current row; a link hands
    // over its own text.
    connect(m_grid, &DataGrid::IconActivated, this, &RelationGrid::OpenFileOfCurrentRow);
    connect(m_grid, &DataGrid::LinkActivated, this, &RelationGrid::OpenLink);
    ui::Column{ui::Row{ui::Grow(m_header), m_grid->Filter(), m_excel, m_pdf}, m_notice, ui::Grow(m_grid)}.AttachTo(
        this);
}

void RelationGrid::SetHeader(const QString& header)
{
    m_header->setText(header);
}

// Member names are the element names, exactly as spelled. One duplicate aborts the whole list, not
// only its row, because the exception leaves the function before anything is returned.
std::vector<GridRow> RelationGrid::CreateNewRelationRows(const std::vector<pugi::xml_node>& rows)
{
    std::vector<GridRow> made;
    for (const pugi::xml_node row : rows) {
        GridRow gridRow;
        for (const pugi::xml_node cell : row.children()) {
            if (cell.type() != pugi::node_element)
                continue;
            const QString name = QString::fromUtf8(cell.name());
            if (std::ranges::any_of(gridRow.members, [&](const auto& member) { return member.first == name; }))
                throw Error(QString("Die Sicht liefert die Spalte „%1“ zweimal.").arg(name));
            gridRow.members.emplace_back(name, QString::fromUtf8(cell.text().get()));
        }
        made.push_back(std::move(gridRow));
    }
    return made;
}

// The item must not be null, as it is dereferenced at once. Columns are set before the rows, so
// after a duplicate name the grid still shows its headers, with no rows and a notice.
void RelationGrid::CreateGrid(KorvaneDashboardItemsPtr item, const std::vector<pugi::xml_node>& rows)
{
    m_item = std::move(item);
    m_excel->setVisible(m_item->AllowExcelExport);
    m_pdf->setVisible(m_item->AllowPdfExport);
    SetHeader(m_item->ItemName);
    m_grid->SetColumns(ColumnsOf(DashboardLayout::Read(m_item->LayoutDefinition)));
    try {
        m_grid->SetRows(CreateNewRelationRows(rows));
    } catch (const Error& error) {
        m_grid->SetRows({});
        m_notice->Show(MessageOf(error));
        Log::LogError(error, "RelationGrid::CreateGrid");
    }
}

Guarded<> RelationGrid::SaveAsExcel()
{
    const QString path = co_await Desktop::Current().PickSaveFile("export.xlsx", Desktop::FileType("xlsx"));
    // An empty path means that no file was chosen, so nothing is written.
    if (path.isEmpty())
        co_return;
    // Created after the file dialog, so the wait cursor covers only the writing. The shown content
    // is captured before the background work starts, which therefore never reads the grid.
    const WaitCursor waiting;
    // Long lists take a while; the window stays responsive meanwhile.
    co_await RunInBackground([content = m_grid->Shown(), path] { grid::SaveXlsx(content, path); });
}

// Asks for no path: the file goes to the user's pictures folder, which is created if needed.
// Without an item the title is empty.
Guarded<> RelationGrid::SaveAsPdf()
{
    const WaitCursor waiting;
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    if (!QDir().mkpath(folder))
        throw Error(QString("Der Bilderordner %1 kann nicht angelegt werden.").arg(folder));
    // The name is fixed, so each export writes to the same path.
    const QString path = QDir(folder).filePath("Export.pdf");
    co_await RunInBackground([content = m_grid->Shown(), title = m_item ? m_item->ItemName : QString(), path] {
        grid::SavePdf(content, title, path);
    });
    // The file is written by now; a machine without a PDF viewer only keeps it from opening.
    bool opened = true;
    try {
        FileLauncher::OpenDocument(path);
    } catch (const Error&) {
        opened = false;
    }
    // The message is shown out here because C++ does not allow co_await inside a catch block; the
    // flag carries the outcome over.
    if (!opened) {
        auto* done = new Message(
            QString("Die PDF-Datei ist gespeichert unter „%1“. Auf diesem Rechner öffnet sie kein Programm.")
                .arg(QDir::toNativeSeparators(path)),
            "PDF-Export");
        done->SetIcon("check_circle", theme::Tone::Success);
        co_await done->ShowAsync();
    }
}

// Fetches the file named by the current row's "File" member and opens it. A row without that
// member ends silently, while no current row, an empty download result or a failed opening leads
// to the message at the end.
Guarded<> RelationGrid::OpenFileOfCurrentRow()
{
    QString local;
    if (const std::optional<GridRow> row = m_grid->Current()) {
        // Only the column "File" opens from here; a row without one has nothing to open.
        if (std::ranges::none_of(row->members, [](const auto& member) { return member.first == "File"; }))
            co_return;
        for (const auto& [name, value] : row->members) {
            if (name == "File")
                local = co_await UpdateChecker::DownloadFile(value);
        }
    }
    // Set only after OpenDocument returns, so each way of not opening the file shares one message,
    // which has to be awaited outside the catch block.
    bool opened = false;
    try {
        if (!local.isEmpty()) {
            FileLauncher::OpenDocument(local);
            opened = true;
        }
    } catch (const Error& error) {
        Log::LogError(error, "RelationGrid::OpenFileOfCurrentRow");
    }
    if (!opened)
        co_await ui::Tell("Die Datei kann leider nicht angezeigt werden!", "Unannehmlichkeit");
}

Guarded<> RelationGrid::OpenLink(QString path)
{
    // The cell holds a path on the server, which is fetched from there; it is never opened as an address.
    const QString local = co_await UpdateChecker::DownloadFile(path);
    // An empty result opens nothing and shows no message here.
    if (!local.isEmpty())
        FileLauncher::OpenDocument(local);
}

} // namespace korvane
