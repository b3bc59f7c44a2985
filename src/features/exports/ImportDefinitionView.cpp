#include "features/exports/ImportDefinitionView.h"

#include "controls/editor/Fields.h"
#include "controls/list/ListPage.h"
#include "store/TableList.h"

namespace korvane {

ImportDefinitionView::ImportDefinitionView()
{
    std::vector<Choice> tables;
    for (const QString& table : TableList::MainTables())
        tables.push_back({table, table});
    AddTab("Import", Form{ui::Section("Import"), Field(&R::Name), CompanyBox(&R::CompanyId),
                          ChoiceField(&R::TableName, tables).Named("comboTableName"), ui::Section("Jobs"),
                          Beside({Field(&R::Job1), Switch(&R::IsAutomatic1).Caption("automatisch")}),
                          Beside({Field(&R::Job2), Switch(&R::IsAutomatic2).Caption("automatisch")}),
                          Beside({Field(&R::Job3), Switch(&R::IsAutomatic3).Caption("automatisch")}),
                          Beside({Field(&R::Job4), Switch(&R::IsAutomatic4).Caption("automatisch")}),
                          Beside({Field(&R::Job5), Switch(&R::IsAutomatic5).Caption("automatisch")}), CustomRows()});
}

void RegisterImportDefinitionPage()
{
    // A new definition belongs to the selected company: the list keeps to it, as the import of a list looks its
    // definitions up by company, so one of no company would be gone at the next reload with no way back to it.
    ListPage::Register<ImportDefinitionView>({.pageName = "ImportDefinitionPage",
                                              .table = &KorvaneImportDefinition::StaticInfo(),
                                              .listKey = "IMPORTDEFINITIONPAGE.LISTVIEW",
                                              .newValues = {{&KorvaneImportDefinition::Name, "neuer Datensatz"}},
                                              .newInSelectedCompany = true});
}

} // namespace korvane
