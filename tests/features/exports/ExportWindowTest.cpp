#include "store/Generell.h"
#include "store/tables/exports/KorvaneExport.h"
#include "store/tables/exports/KorvaneExportColumn.h"
#include "store/tables/exports/KorvaneImportDefinition.h"
#include "store/tables/staff/KorvaneCompany.h"
#include "store/tables/staff/KorvaneEmployee.h"
#include "support/WindowTest.h"

#include <pugixml.hpp>

namespace korvane {
namespace {

using ExportWindowTest = WindowTest;
using E = KorvaneExport;
using C = KorvaneExportColumn;

TEST_F(ExportWindowTest, AnExportPerEmployeeLeavesEachOneTheirOwnRows)
{
    const auto company = Await(Table::SelectFirst<KorvaneCompany>());
    const auto definition = Add<E>({{&E::Name, "Einsatzplan je Mitarbeiter"},
                                    {&E::ViewName, "Einsatzplan"},
                                    {&E::FileName, "einsaetze.xml"},
                                    {&E::ObjectName, "Unternehmen"},
                                    {&E::ObjectId, company->Id},
                                    {&E::ReplicationObjectName, "Mitarbeiter"},
                                    {&E::ReplicationColumnName, "Id"},
                                    {&E::ViewColumnName, "EmployeeId"}});
    for (const char* column : {"EmployeeId", "Beginn", "Kunde"})
        Add<C>({{&C::ExportId, definition->Id}, {&C::ColumnName, column}});

    client.Open("ExportPage");
    ClickRow("listViewMain", "Einsatzplan je Mitarbeiter");
    Choose("flieView", "Ausführen");
    Click("btnRun");
    Settle();
    SaveScreenshot(client.shell.get(), "export-per-employee");

    const auto employees = All<KorvaneEmployee>(Where(&KorvaneEmployee::CompanyId, company->Id));
    const QStringList lines = RowsOf("listExecute");
    int withRows = 0;
    for (const auto& employee : employees) {
        const QString directory = company->BaseDirectory + "\\" + employee->UserDirectory;
        EXPECT_TRUE(lines.contains(QString("Einsatzplan nach: %1 Datei: einsaetze.xml erfolgreich").arg(directory)))
            << directory.toStdString();
        QFile file(server.Path(
            QString("files/%1/%2/Data/einsaetze.xml").arg(company->BaseDirectory, employee->UserDirectory)));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
        pugi::xml_document document;
        const QByteArray content = file.readAll();
        ASSERT_TRUE(document.load_buffer(content.constData(), content.size()));
        int rows = 0;
        for (const pugi::xml_node row : document.child("root").children("RECORD")) {
            EXPECT_EQ(QString::fromUtf8(row.child_value("EmployeeId")), QString::number(employee->Id));
            EXPECT_TRUE(row.child("Kunde"));
            EXPECT_FALSE(row.child("Ort")); // not among the chosen columns
            ++rows;
        }
        withRows += rows > 0 ? 1 : 0;
    }
    EXPECT_GT(withRows, 3);
}

TEST_F(ExportWindowTest, AnImportRunsItsJobsInOrderFromTheList)
{
    using I = KorvaneImportDefinition;
    Add<I>({{&I::Name, "Mitarbeiter aus dem ERP"},
            {&I::TableName, "KorvaneEmployee"},
            {&I::CompanyId, Generell::CompanyId},
            {&I::Job2, "PostleitzahlenErgaenzen"},
            {&I::Job4, "MailprotokollBereinigen"}});
    client.Open("EmployeePage");
    SaveScreenshot(client.shell.get(), "import-button");
    Click("ImportButton");
    Settle();

    QStringList asked;
    for (const auto& request : server.Requests()) {
        if (request.word == "ERPSYNC" || request.word == "PROCEDURE")
            asked << (request.word + " " + request.table).trimmed();
    }
    EXPECT_EQ(asked,
              QStringList({"ERPSYNC", "PROCEDURE PostleitzahlenErgaenzen", "PROCEDURE MailprotokollBereinigen"}));
    EXPECT_TRUE(Find<QWidget>("ImportButton")->isEnabled());
}

} // namespace
} // namespace korvane
