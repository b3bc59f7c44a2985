#pragma once

#include "core/Task.h"
#include "ui/markup/Markup.h"

#include <optional>

namespace korvane {

/// The markup of list rows and headers. It is stored on the server under a list's control name, for all users.
struct ListTemplates
{
    static inline const QString Item = QStringLiteral("ITEM");
    static inline const QString SmallItem = QStringLiteral("SMALLITEM");
    static inline const QString Header = QStringLiteral("HEADER");

    /// The stored template. Where there is none, the default is stored, so that it can be edited from then on.
    /// Nothing without either, and nothing after a message about markup that cannot be read.
    static Task<std::optional<Markup>> GetCustomTemplate(QString name, QString area, QString defaultContent = {},
                                                         QString defaultHeader = {});
    /// Empty when nothing is stored.
    static Task<QString> GetCustomTemplateString(QString name, QString area);
    /// Throws WriteError when refused. An empty row template is not created, since it would hide the default.
    static Task<> SaveCustomTemplateString(QString name, QString area, QString content);
};

} // namespace korvane
