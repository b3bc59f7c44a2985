/*
 * Registers the time accounting export directly and calls the register functions of the three
 * other pages.
 */
#include "features/exports/ExportPages.h"

#include "features/exports/ExportView.h"
#include "features/exports/ExportXmlView2.h"
#include "features/exports/ImportDefinitionView.h"
#include "features/exports/TimeAccountingExport.h"
#include "ui/PageRegistry.h"

namespace korvane {

void RegisterExportPages()
{
    PageRegistry::Add<TimeAccountingExport>("TimeAccountingExport");
    RegisterExportPage();
    RegisterImportDefinitionPage();
    RegisterExportXmlPage();
}

} // namespace korvane
