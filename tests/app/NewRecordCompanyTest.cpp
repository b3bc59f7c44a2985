/*
 * Adds a record with the add button of each listed page, then checks the stored row and the
 * refreshed list. The parameter carries the page, its table and the expected name, so one test
 * body serves all four pages.
 */
#include "controls/editor/RecordSaver.h"
#include "store/Generell.h"
#include "store/TableInfo.h"
#include "store/tables/crm/KorvaneOpportunity.h"
#include "store/tables/exports/KorvaneImportDefinition.h"
#include "store/tables/forms/KorvaneForms.h"
#include "store/tables/orders/KorvaneOrderType.h"
#include "support/Driving.h"
#include "support/WindowTest.h"

namespace korvane {
namespace {

struct CompanyBoundPage
{
    const char* page;
    const TableInfo* table;
    // The test types no name, so this must equal the one the page itself gives a new record.
    const char* newName;
};

/// Every list keeps to the selected company, so a new record that belonged to none would be gone at the next reload,
/// with no page left that shows it.
class NewRecordCompany : public WindowTest, public testing::WithParamInterface<CompanyBoundPage>
{
};

TEST_P(NewRecordCompany, ANewRecordBelongsToTheSelectedCompanyAndSoStaysInTheList)
{
    const CompanyBoundPage& bound = GetParam();
    // With 0 selected, a record stored with company 0 would pass the comparison below.
    ASSERT_NE(Generell::CompanyId, 0);
    client.Open(bound.page);
    Click("btnAdd");
    Settle();
    Await(RecordSaver::WhenIdle());
    // group_concat joins the companies of all rows with that name, so a duplicate shows too: two
    // rows in company 3 give "3,3", not "3".
    EXPECT_EQ(server.Value(QString("SELECT group_concat(CompanyId) FROM %1 WHERE Name = '%2'")
                               .arg(bound.table->Name(), bound.newName)),
              QString::number(Generell::CompanyId));

    Click("RefreshButton");
    Settle();
    ClickRow("listView", bound.newName);
    EXPECT_EQ(TextOf("Name"), bound.newName);
}

INSTANTIATE_TEST_SUITE_P(
    Pages, NewRecordCompany,
    testing::Values(CompanyBoundPage{"ImportDefinitionPage", &KorvaneImportDefinition::StaticInfo(), "neuer Datensatz"},
                    CompanyBoundPage{"OrderTypePage", &KorvaneOrderType::StaticInfo(), "neuer Datensatz"},
                    CompanyBoundPage{"OpportunityPage", &KorvaneOpportunity::StaticInfo(), "neue Verkaufschance"},
                    CompanyBoundPage{"FormsPage", &KorvaneForms::StaticInfo(), "neues Formular"}));

} // namespace
} // namespace korvane
