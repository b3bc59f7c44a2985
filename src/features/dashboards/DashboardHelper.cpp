/*
 * Decides which dashboards the signed-in role gets and puts them into the tabs of record editors.
 * GetDashboards is the common filter by table, home flag and role. For an editor,
 * CreateDashboardTabs adds the missing tabs, and ShowDashboards then passes the record on and
 * builds the contents in tab order. InstallEditorTabs ties both to the editor: FillTabs runs once
 * when the tabs are asked for, and each later change of record builds the dashboards anew.
 */
#include "features/dashboards/DashboardHelper.h"

#include "controls/editor/RecordEditor.h"
#include "core/Error.h"
#include "core/Log.h"
#include "features/dashboards/Dashboard.h"
#include "store/Generell.h"
#include "ui/TabHeader.h"

#include <QTabWidget>

namespace korvane {
namespace {

// The dynamic property that marks a tab with the id of its definition, so that it can be
// recognised later.
constexpr char TabTag[] = "dashboardTag";

// For role 5, "3; 5;" is a match: blanks are trimmed and empty parts skipped. The loop runs on
// after a match, so that a part that is no number throws wherever it stands.
bool Lists(const QString& assignedRoles, int roleId)
{
    bool listed = false;
    for (const QString& part : assignedRoles.split(';', Qt::SkipEmptyParts)) {
        bool isNumber = false;
        const int id = part.trimmed().toInt(&isNumber);
        if (!isNumber)
            throw Error(QString("Die Rollenliste „%1“ eines Dashboards ist fehlerhaft.").arg(assignedRoles));
        listed = listed || id == roleId;
    }
    return listed;
}

// The record may have been bound before the tabs existed; it is handed over once they do.
Guarded<> FillTabs(RecordEditor* editor, QString tableName)
{
    co_await DashboardHelper::CreateDashboardTabs(editor->Tabs(), tableName);
    if (editor->Record())
        co_await DashboardHelper::ShowDashboards(editor->Tabs(), editor->Record());
}

} // namespace

Task<Records<KorvaneDashboardMain>> DashboardHelper::GetDashboards(QString tableArea, bool isHome)
{
    using M = KorvaneDashboardMain;
    Records<M> found;
    for (const auto& definition : co_await Table::Select<M>(Where(&M::DashboardTableName, tableArea))) {
        if (isHome && !definition->HomePage)
            continue;
        // A definition without roles is shown to nobody. The check also keeps a text of blanks
        // alone from reaching Lists, which would throw.
        if (definition->AssignedRoles.trimmed().isEmpty())
            continue;
        if (Lists(definition->AssignedRoles, Generell::RoleId))
            found.push_back(definition);
    }
    co_return found;
}

// Asks for company dashboards only, so a role with nothing but an employee home dashboard gets
// false.
Task<bool> DashboardHelper::HasHomeDashboard()
{
    try {
        co_return !(co_await GetDashboards("KorvaneCompany", true)).empty();
    } catch (const Error& error) {
        Log::LogError(error, "DashboardHelper::HasHomeDashboard");
        co_return false;
    }
}

Guarded<> DashboardHelper::CreateDashboardTabs(QTabWidget* tabs, QString tableName)
{
    for (const auto& definition : co_await GetDashboards(tableName, false)) {
        // Without the home filter GetDashboards returns home dashboards too, and these belong on
        // the home page.
        if (definition->HomePage)
            continue;
        // The tab is labelled with the short name, so a blank one is replaced by the full name in
        // the record held here.
        if (definition->DashboardShortName.trimmed().isEmpty())
            definition->DashboardShortName = definition->DashboardName;
        if (definition->DashboardDescription.isNull())
            definition->DashboardDescription = "";
        const QString tag = QString("dashboard%1").arg(definition->Id);
        bool present = false;
        // Looks for the tag among the existing tabs, so that a second call for the same table adds
        // nothing twice.
        for (int i = 0; i < tabs->count(); ++i)
            present = present || tabs->widget(i)->property(TabTag).toString() == tag;
        if (present)
            continue;
        auto* dashboard = new Dashboard(definition);
        dashboard->setProperty(TabTag, tag);
        TabHeader::AddTab(tabs, dashboard, "insert_chart", definition->DashboardShortName);
    }
}

Guarded<> DashboardHelper::ShowDashboards(QTabWidget* tabs, TablePtr data)
{
    // Collected before the first await, because tabs may be added or destroyed while a build is
    // suspended. A QPointer turns null when its dashboard is deleted, and the loop then skips it.
    std::vector<QPointer<Dashboard>> dashboards;
    for (int i = 0; i < tabs->count(); ++i) {
        if (auto* dashboard = qobject_cast<Dashboard*>(tabs->widget(i)))
            dashboards.emplace_back(dashboard);
    }
    for (const QPointer<Dashboard>& dashboard : dashboards) {
        if (!dashboard)
            continue;
        dashboard->SetDataObject(data);
        if (!co_await ShowDashboard(dashboard))
            co_return;
    }
}

Guarded<bool> DashboardHelper::ShowDashboard(Dashboard* dashboard)
{
    co_return co_await dashboard->CreateContent();
}

void DashboardHelper::InstallEditorTabs()
{
    RecordEditor::SetDashboardProvider([](RecordEditor* editor) {
        // The tabs are the context object, so the connection ends with them. A record that arrives
        // before the tabs are made finds no dashboards here, and FillTabs passes it on afterwards.
        QObject::connect(editor, &RecordEditor::RecordChanged, editor->Tabs(), [editor] {
            if (editor->Record())
                ShowDashboards(editor->Tabs(), editor->Record());
        });
        FillTabs(editor, editor->Info().Name());
    });
}

} // namespace korvane
