#pragma once

#include "server/database/Catalogue.h"

namespace korvane::server {

/// Writes `<root><RECORD>…</RECORD></root>` straight into text; an answer can be tens of megabytes.
class RowDocument
{
public:
    /// Adds every remaining row; `fields` describe its columns.
    RowDocument& Add(Rows rows, const std::vector<Field>& fields);
    /// Adds a row of one column for each value.
    RowDocument& AddList(std::string_view column, const std::vector<std::string>& values);

    std::string Finish();

private:
    void AddElement(std::string_view name, std::string_view text);

    std::string m_text = "<root>";
};

} // namespace korvane::server
