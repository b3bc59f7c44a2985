#pragma once

#include "controls/editor/RecordEditor.h"
#include "store/tables/exports/KorvaneXmlExportHeader.h"

namespace korvane {

class SelectBoxString;

/// Edits an XML export definition: its source table, its node tree with their attributes, and builds the file of one
/// record on the server.
class ExportXmlView2 : public EditorOf<KorvaneXmlExportHeader>
{
public:
    ExportXmlView2();

private:
    Handler LoadTables();
    Handler FillFields();

    SelectBoxString* m_table = nullptr;
    SelectBoxString* m_field = nullptr;
};

/// Registers the page of XML export definitions.
void RegisterExportXmlPage();

} // namespace korvane
