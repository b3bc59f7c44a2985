/*
 * Reads and writes the templates of list rows and headers, one row for each pair of name and area,
 * and builds markup from their text. A read that finds no row stores the caller's default first
 * and then builds from that default, whether or not the store was refused.
 */
#include "controls/list/ListTemplates.h"

#include "store/WriteError.h"
#include "store/tables/system/KorvaneSystemTemplateDefinition.h"
#include "ui/Message.h"

namespace korvane {
namespace {

using Definition = KorvaneSystemTemplateDefinition;

Task<KorvaneSystemTemplateDefinitionPtr> FindDefinition(QString name, QString area)
{
    return Table::SelectFirst<Definition>(Where(&Definition::Name, name).And(&Definition::Area, area));
}

Task<> InsertDefinition(QString name, QString area, QString content)
{
    const auto definition = std::make_shared<Definition>();
    definition->Name = name;
    definition->Area = area;
    definition->Content = content;
    co_await definition->Insert();
}

/// A refusal is reported, but does not keep the list from using its default.
Task<> StoreDefaults(QString name, QString area, QString content, QString header)
{
    try {
        co_await InsertDefinition(name, area, content);
        // The lookup keeps an existing header from getting a second row: what was missing is the
        // row of the requested area, which says nothing about the header.
        if (!header.isEmpty() && !co_await FindDefinition(name, ListTemplates::Header))
            co_await InsertDefinition(name, ListTemplates::Header, header);
    } catch (const WriteError& error) {
        ReportError(error, "GetCustomTemplate");
    }
}

std::optional<Markup> Build(const QString& content, const QString& messageTitle)
{
    try {
        return Markup(content);
    } catch (const Error& error) {
        // Not awaited, so the caller gets its empty result at once and goes on while the message
        // is still open.
        Detach(ui::Tell(MessageOf(error), messageTitle));
        return std::nullopt;
    }
}

} // namespace

Task<std::optional<Markup>> ListTemplates::GetCustomTemplate(QString name, QString area, QString defaultContent,
                                                             QString defaultHeader)
{
    if (const auto stored = co_await FindDefinition(name, area)) {
        // Rows without any content could not be told apart, so an emptied row template means the default.
        const bool emptied = area != Header && stored->Content.trimmed().isEmpty();
        co_return Build(emptied ? defaultContent : stored->Content, "GetCustomTemplate");
    }
    if (defaultContent.isEmpty())
        co_return std::nullopt;
    co_await StoreDefaults(name, area, defaultContent, defaultHeader);
    co_return Build(defaultContent, "GetCustomTemplate 2");
}

Task<QString> ListTemplates::GetCustomTemplateString(QString name, QString area)
{
    const auto stored = co_await FindDefinition(name, area);
    co_return stored ? stored->Content : QString();
}

Task<> ListTemplates::SaveCustomTemplateString(QString name, QString area, QString content)
{
    // Neither write below then passes on a null string as content.
    if (content.isNull())
        content = "";
    // A stored row is overwritten even with blank text, which GetCustomTemplate reads as the
    // default for rows but as a blank header for the header area. Without a stored row, "  " is
    // inserted for HEADER and dropped for ITEM.
    if (const auto stored = co_await FindDefinition(name, area)) {
        stored->Content = content;
        co_await stored->Save();
    } else if (area == Header || !content.trimmed().isEmpty()) {
        co_await InsertDefinition(name, area, content);
    }
}

} // namespace korvane
