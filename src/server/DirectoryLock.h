#pragma once

#include <filesystem>
#include <string>

namespace korvane::server {

/// Holds a data directory for one server, since its requests run one at a time only within one process. The lock
/// belongs to the open file, so it ends with the process, also with one that was killed.
class DirectoryLock
{
public:
    /// Creates the directory if need be. Throws when another server holds it, and names that server.
    explicit DirectoryLock(const std::filesystem::path& directory);
    ~DirectoryLock();
    DirectoryLock(const DirectoryLock&) = delete;
    DirectoryLock& operator=(const DirectoryLock&) = delete;

    /// What a server that finds the directory held is told about this one, such as where it listens.
    void Describe(const std::string& holder);

private:
    int m_file = -1;
};

} // namespace korvane::server
