#pragma once

#include "core/Task.h"

#include <QString>

namespace korvane {

/// Remembers for each user and page which entry of the stored-filter choice its list showed last.
struct ListSettings
{
    /// The name under which a page's setting is stored: "korvaneManager.PlannerViews.UserPage" for "UserPage".
    static QString FormName(const QString& pageName);

    /// 0 when nothing is stored.
    static Task<int> GetListViewSetting(QString formName);
    static Task<> SaveListViewSetting(QString formName, int selectionListId);
};

} // namespace korvane
