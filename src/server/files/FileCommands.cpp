/*
 * Carries out the file commands: each function takes a path or name from the request, lets the
 * file area resolve it and returns the answer as text. Plain names are joined to a directory from
 * the settings row. PostFile and GetFile share Attachment, so a posted file is found again under
 * its name.
 */
#include "server/files/FileCommands.h"

#include "server/Refusal.h"
#include "server/Text.h"

#include <QRegularExpression>

#include <fnmatch.h>

namespace fs = std::filesystem;

namespace korvane::server {
namespace {

using Version = std::array<std::int64_t, 3>;

// The column becomes part of the SQL text, so it must be a name fixed in the code, never text of a
// request. A missing row, NULL and empty text all lead to the fallback.
std::string DirectorySetting(Backend& backend, const std::string& column, const char* fallback)
{
    const std::string directory = backend.database.Text("SELECT " + column + " FROM KorvaneSettings WHERE Id = 1");
    return directory.empty() ? fallback : directory;
}

fs::path Attachment(Backend& backend, const std::string& name)
{
    return backend.files.Resolve(DirectorySetting(backend, "AttachmentDirectory", "attachments"), name);
}

/// Only "*" and "?" are wildcards; order numbers may hold brackets.
bool MatchesMask(const fs::path& file, std::string_view mask)
{
    // The backslash takes the special meaning from "[" and from itself: "A[1]*" becomes "a\[1]*".
    // Mask and name are both folded, so case does not matter.
    std::string pattern;
    for (const char c : Folded(mask)) {
        if (c == '[' || c == '\\')
            pattern += '\\';
        pattern += c;
    }
    return ::fnmatch(pattern.c_str(), Folded(file.filename().native()).c_str(), 0) == 0;
}

Version VersionOfPackage(const fs::path& file)
{
    // A fourth number is allowed but ignored: "setup-1.12.3.4.zip" gives 1.12.3. Without a match
    // the captures are empty and read as 0, and 0.0.0 is never newer than a real version.
    static const QRegularExpression pattern(R"((\d+)\.(\d+)\.(\d+)(\.\d+)?\.zip$)");
    const QRegularExpressionMatch match = pattern.match(QString::fromStdString(file.filename()));
    return {match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt()};
}

} // namespace

std::string CreateDirectory(Backend& backend, const Request& request)
{
    fs::create_directories(backend.files.Resolve(request.Subject()));
    return "OK";
}

std::string CopyFile(Backend& backend, const Request& request)
{
    const fs::path source = backend.files.Resolve(request.Subject());
    // DESTINATION names only the directory; the copy keeps the name of the resolved source and
    // replaces a file of that name.
    WriteFile(backend.files.Resolve(request.Attribute("DESTINATION"), source.filename()), ReadFile(source));
    return "OK";
}

std::string PostFile(Backend& backend, const Request& request)
{
    WriteFile(Attachment(backend, request.Attribute("SENDFILENAME")), FromBase64(request.Subject()));
    return "OK";
}

std::string GetFile(Backend& backend, const Request& request)
{
    const std::string name = request.Attribute("FILENAME");
    const bool isFullPath = request.FlagAttribute("IS_FULL_PATH");
    // A full path starts at the root of the area, in the form that ListFiles and
    // CheckForNewVersion hand out.
    return ToBase64(ReadFile(isFullPath ? backend.files.Resolve(name) : Attachment(backend, name)));
}

std::string ListFiles(Backend& backend, const Request& request)
{
    std::vector<std::string> directories{DirectorySetting(backend, "AccompanyingDocumentsDirectory", "documents")};
    if (request.FlagAttribute("INCLUDEBACKUP"))
        directories.push_back(directories.front() + "/Backup");

    std::vector<std::string> found;
    for (const std::string& directory : directories) {
        // FilesIn does not descend, so the backups appear only when asked for. A directory that
        // does not exist adds nothing.
        for (const fs::path& file : FilesIn(backend.files.Resolve(directory))) {
            if (MatchesMask(file, request.Attribute("MASK")))
                found.push_back(backend.files.ClientPath(file));
        }
    }
    return Joined(found, ";");
}

std::string RevokeForm(Backend& backend, const Request& request)
{
    const std::string name = request.Attribute("FILENAME");
    if (name.empty())
        return "OK";
    // The LEFT JOIN keeps an employee without a company; the base directory then reads as empty
    // and the path starts at the root of the area.
    Rows employee =
        backend.database.Query("SELECT c.BaseDirectory, e.UserDirectory FROM KorvaneEmployee AS e LEFT JOIN "
                               "KorvaneCompany AS c ON c.Id = e.CompanyId WHERE e.Id = " +
                               Bound(request.IntegerAttribute("EMPLOYEEID")));
    if (!employee.Next())
        throw Refusal("no such employee");
    // Without this return, the form would be sought, and removed, in the base directory of the
    // company itself.
    if (employee.Text(1).empty())
        return "OK";
    const fs::path form = backend.files.Resolve(employee.Text(0) + '/' + employee.Text(1), name);
    // A form that is already gone counts as revoked, so a repeated request gets "OK" too.
    if (fs::is_regular_file(form))
        fs::remove(form);
    return "OK";
}

std::string CheckForNewVersion(Backend& backend, const Request& request)
{
    Version newest{request.IntegerAttribute("MAJOR"), request.IntegerAttribute("MINOR"),
                   request.IntegerAttribute("BUILD")};
    std::string answer = "NO_VERSION_REQUIRED";
    for (const fs::path& package : FilesIn(backend.files.Resolve("updates"))) {
        // Arrays compare number by number from the left. For a client at 1.2.3, "1.10.0.zip" comes
        // first by name and wins; "1.2.4.zip" is then no longer newer.
        if (const Version version = VersionOfPackage(package); version > newest) {
            newest = version;
            answer = backend.files.ClientPath(package);
        }
    }
    return answer;
}

} // namespace korvane::server
