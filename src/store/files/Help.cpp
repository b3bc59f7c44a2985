/*
 * Builds the path of a help PDF from the directory in the settings and has FileService download
 * and open it.
 */
#include "store/files/Help.h"

#include "store/files/FileService.h"
#include "store/tables/system/KorvaneSettings.h"

namespace korvane {

Task<> Help::LauchHelp(QString area)
{
    QString directory = (co_await Table::Get<KorvaneSettings>(1))->HelpDirectory;
    if (directory.isEmpty())
        co_return;
    // The separator follows the directory's own style: "D:\Help" gets a backslash, "/srv/help" a
    // slash.
    if (!directory.endsWith(u'/') && !directory.endsWith(u'\\'))
        directory += directory.contains(u'\\') ? u'\\' : u'/';
    co_await FileService::DownloadAndOpenFile(directory + area + ".pdf");
}

} // namespace korvane
