/*
 * Stores a list's chosen position in one settings row, found by user name and form name together.
 * Reading and saving share that lookup, so a save changes the row it finds and inserts a new one
 * only where there is none.
 */
#include "controls/list/ListSettings.h"

#include "store/Generell.h"
#include "store/tables/system/KorvaneFormSettings.h"

namespace korvane {
namespace {

using Setting = KorvaneFormSettings;

Task<KorvaneFormSettingsPtr> FindSetting(QString userName, QString formName)
{
    return Table::SelectFirst<Setting>(Where(&Setting::UserName, userName).And(&Setting::FormName, formName));
}

} // namespace

QString ListSettings::FormName(const QString& pageName)
{
    return "korvaneManager.PlannerViews." + pageName;
}

Task<int> ListSettings::GetListViewSetting(QString formName)
{
    const auto setting = co_await FindSetting(Generell::UserName, formName);
    co_return setting ? setting->SelectionListId : 0;
}

Task<> ListSettings::SaveListViewSetting(QString formName, int selectionListId)
{
    // Taken once before the first wait, so that the lookup and a newly inserted row name the same
    // user even if Generell::UserName changes in between.
    const QString userName = Generell::UserName;
    if (const auto stored = co_await FindSetting(userName, formName)) {
        stored->ShallowCopy();
        stored->SelectionListId = selectionListId;
        co_return co_await stored->Save();
    }
    const auto setting = std::make_shared<Setting>();
    setting->UserName = userName;
    setting->FormName = formName;
    setting->SelectionListId = selectionListId;
    co_await setting->Insert();
}

} // namespace korvane
