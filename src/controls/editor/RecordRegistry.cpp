#include "controls/editor/RecordRegistry.h"

#include "controls/editor/EditorDialog.h"
#include "controls/editor/FieldRights.h"
#include "controls/editor/RecordEditor.h"
#include "ui/Message.h"
#include "ui/PropertyFlyout.h"

namespace korvane {

namespace {

struct Entry
{
    const char* table;
    const char* title;
    const char* plural;
    const char* icon;
    const char* page;
    /// The columns that name a record, separated by blanks.
    const char* nameColumns = "Name";
};

constexpr Entry Entries[] = {
    {"KorvaneActivity", "Aktivität", "Aktivitäten", "task_alt", "ActivityPage"},
    {"KorvaneCalendar", "Kalender", "Kalender", "calendar_month", "CalendarPage"},
    {"KorvaneCampaign", "Kampagne", "Kampagnen", "campaign", "CampaignPage"},
    {"KorvaneCampaignReponse", "Reaktion", "Reaktionen", "forum", "", "Description"},
    {"KorvaneCampaignWave", "Kampagnenwelle", "Kampagnenwellen", "waves", "CampaignWavePage"},
    {"KorvaneCategory", "Kategorie", "Kategorien", "label", "CategoryPage"},
    {"KorvaneCompany", "Mandant", "Mandanten", "business", "CompanyPage"},
    {"KorvaneCustomer", "Kunde", "Kunden", "contacts", "CustomerPage"},
    {"KorvaneDashboardMain", "Dashboard", "Dashboards", "dashboard", "", "DashboardName"},
    {"KorvaneDirectory", "Dokumentenverzeichnis", "Dokumentenverzeichnisse", "folder", "DirectoryPage"},
    {"KorvaneEmployee", "Mitarbeiter", "Mitarbeiter", "engineering", "EmployeePage", "FirstName LastName"},
    {"KorvaneExport", "Exportdefinition", "Exportdefinitionen", "output", "ExportPage"},
    {"KorvaneForms", "Formular", "Formulare", "description", "FormsPage"},
    {"KorvaneGroup", "Gruppe", "Gruppen", "groups", "GroupPage", "GroupName"},
    {"KorvaneImportDefinition", "Importdefinition", "Importdefinitionen", "input", "ImportDefinitionPage"},
    {"KorvaneOpportunity", "Verkaufschance", "Verkaufschancen", "trending_up", "OpportunityPage"},
    {"KorvaneOrderItem", "Auftragsposition", "Auftragspositionen", "event", "", "StartDateTime"},
    {"KorvaneOrders", "Auftrag", "Aufträge", "assignment", "OrdersPage", "OrderNumber CustomerName"},
    {"KorvaneOrdersHistory", "Historieneintrag", "Historie", "history", "", "State"},
    {"KorvaneOrderState", "Auftragsstatus", "Auftragsstatus", "flag", ""},
    {"KorvaneOrderType", "Auftragsart", "Auftragsarten", "category", "OrderTypePage"},
    {"KorvanePerson", "Person", "Personen", "people", "PersonPage", "FirstName LastName"},
    {"KorvaneQualification", "Qualifikation", "Qualifikationen", "school", "QualificationPage"},
    {"KorvaneReceive", "Empfang", "Empfang", "move_to_inbox", "ReceivePage", "KorId"},
    {"KorvaneServiceObject", "Serviceobjekt", "Serviceobjekte", "precision_manufacturing", "ServiceObjectPage"},
    {"KorvaneServiceRegion", "Serviceregion", "Serviceregionen", "public", "ServiceRegionPage"},
    {"KorvaneTableMain", "Tabelle", "Tabellen", "table_chart", "TableMainPage", "TableObject"},
    {"KorvaneTimeType", "Zeitart", "Zeitarten", "timer", "TimeTypePage"},
    {"KorvaneUser", "Benutzer", "Benutzer", "person", "UserPage", "UserName"},
    {"KorvaneUserRole", "Rolle", "Rollen", "admin_panel_settings", "RolePage"},
    {"KorvaneWorkingTime", "Arbeitszeit", "Arbeitszeiten", "schedule", "WorkingTimePage"},
    {"KorvaneXmlExportHeader", "XML-Export", "XML-Exporte", "code", "ExportXmlPage"},
    {"KorvaneZipMain", "Postleitzahlgebiet", "Postleitzahlgebiete", "map", "ZipPage"},
};

QString Look(const QString& tableName, const char* Entry::* what, const QString& otherwise)
{
    for (const Entry& entry : Entries) {
        if (tableName == QLatin1String(entry.table))
            return QString::fromUtf8(entry.*what);
    }
    return otherwise;
}

QHash<QString, std::function<RecordEditor*()>> editorFactories;

} // namespace

QString RecordRegistry::Title(const QString& tableName)
{
    return Look(tableName, &Entry::title, tableName);
}

QString RecordRegistry::PluralTitle(const QString& tableName)
{
    return Look(tableName, &Entry::plural, tableName);
}

QString RecordRegistry::Icon(const QString& tableName)
{
    return Look(tableName, &Entry::icon, "article");
}

QString RecordRegistry::PageName(const QString& tableName)
{
    return Look(tableName, &Entry::page, {});
}

QString RecordRegistry::DisplayText(const Table& record)
{
    QStringList parts;
    for (const QString& column : Look(record.Info().Name(), &Entry::nameColumns, "Name").split(' ')) {
        if (FieldRights::Of(record.Info(), column) != FieldRights::Invisible)
            parts << record.FieldText(column);
    }
    return parts.join(' ').simplified();
}

QString RecordRegistry::Describe(const Table& record)
{
    const QString name = DisplayText(record);
    return Title(record.Info().Name()) + ' ' + (name.isEmpty() ? QString::number(record.Id) : "„" + name + "“");
}

void RecordRegistry::RegisterEditor(const QString& tableName, std::function<RecordEditor*()> create)
{
    editorFactories.insert(tableName, std::move(create));
}

bool RecordRegistry::HasEditor(const QString& tableName)
{
    return editorFactories.contains(tableName);
}

RecordEditor* RecordRegistry::CreateEditor(const QString& tableName)
{
    return HasEditor(tableName) ? editorFactories[tableName]() : nullptr;
}

Task<TablePtr> RecordRegistry::Read(QString tableName, int id)
{
    const TableInfo* table = FindTable(tableName);
    if (!table || id <= 0)
        co_return nullptr;
    const TablePtr record = table->Create();
    record->Id = id;
    co_return co_await record->ReGet() ? record : nullptr;
}

Task<> RecordRegistry::OpenInDialog(TablePtr record)
{
    RecordEditor* editor = record ? CreateEditor(record->Info().Name()) : nullptr;
    if (!editor)
        co_return;
    editor->SetDataContext(record);
    co_await (new EditorDialog(editor))->ShowAsync();
    co_await RecordSaver::WhenIdle();
}

Task<> RecordRegistry::OpenInDialog(QString tableName, int id)
{
    if (const TablePtr record = co_await Read(tableName, id))
        co_await OpenInDialog(record);
    else
        co_await ui::Tell("Der Datensatz ist nicht mehr vorhanden.", Title(tableName));
}

Task<> RecordRegistry::OpenInSidePanel(QWidget* owner, TablePtr record)
{
    constexpr int PanelWidth = 720;
    RecordEditor* editor = record ? CreateEditor(record->Info().Name()) : nullptr;
    if (!editor)
        co_return;
    editor->SetDataContext(record);
    auto* panel = new PropertyFlyout(owner, Title(record->Info().Name()));
    panel->SetContent(ui::Grow(editor), 0);
    panel->SetWidth(PanelWidth);
    panel->ShowWindow();
    co_await panel->WhenClosed();
    co_await RecordSaver::WhenIdle();
}

} // namespace korvane
