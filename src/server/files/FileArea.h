#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace korvane::server {

/// The one directory under which all paths of requests, settings and records lie.
class FileArea
{
public:
    explicit FileArea(const std::filesystem::path& root);

    /// Takes "\" or "/" and drops a drive letter or leading separator. Refuses a path that leaves the area, by ".." or
    /// through a link.
    std::filesystem::path Resolve(std::string path) const;
    /// A file in a directory; refuses a name that is a path.
    std::filesystem::path Resolve(const std::string& directory, const std::string& fileName) const;

    /// The full path by which clients know a file of the area.
    std::string ClientPath(const std::filesystem::path& file) const;

private:
    std::filesystem::path m_root;
};

std::string ReadFile(const std::filesystem::path& file);
/// Creates the directory too. A reader sees the old content or the new, never a part.
void WriteFile(const std::filesystem::path& file, std::string_view content);
/// The regular files of a directory by name; none when it does not exist.
std::vector<std::filesystem::path> FilesIn(const std::filesystem::path& directory);

} // namespace korvane::server
