/*
 * Maps the paths of clients into one directory tree and reads, writes and lists files. Resolve
 * turns a client's path into a real one below the root, and ClientPath goes the other way. The
 * free functions take any path unchecked, so a path from a request has to go through Resolve
 * first.
 */
#include "server/files/FileArea.h"

#include "server/Refusal.h"

#include <algorithm>
#include <fstream>

#include <unistd.h>

namespace fs = std::filesystem;

namespace korvane::server {

FileArea::FileArea(const fs::path& root)
{
    fs::create_directories(root);
    // The directory must exist for this call. Resolve compares paths whose links are followed, so
    // links in the root must be followed too.
    m_root = fs::canonical(root);
}

fs::path FileArea::Resolve(std::string path) const
{
    std::ranges::replace(path, '\\', '/');
    if (path.size() >= 2 && path[1] == ':')
        path.erase(0, 2);
    // Normalised first: links behind "missing/.." would otherwise go unresolved.
    const fs::path resolved = fs::weakly_canonical((m_root / fs::path(path).relative_path()).lexically_normal());
    // Compares whole components: for the root "/srv/data", the path "/srv/data2/x" is refused
    // although its text begins alike. The root itself passes.
    if (std::ranges::mismatch(m_root, resolved).in1 != m_root.end())
        throw Refusal("a path leaves the file area");
    return resolved;
}

fs::path FileArea::Resolve(const std::string& directory, const std::string& fileName) const
{
    // The backslash counts too, because the other Resolve would turn it into a separator.
    if (fileName.empty() || fileName == "." || fileName == ".." || fileName.find_first_of("/\\") != std::string::npos)
        throw Refusal("not a plain file name");
    return Resolve(directory + '/' + fileName);
}

std::string FileArea::ClientPath(const fs::path& file) const
{
    return '/' + file.lexically_relative(m_root).string();
}

std::string ReadFile(const fs::path& file)
{
    if (!fs::is_regular_file(file))
        throw Refusal("no such file");
    std::string content(fs::file_size(file), '\0');
    // A file that shrank since its size was taken gives a short read, which is refused as well.
    if (!std::ifstream(file, std::ios::binary).read(content.data(), std::ssize(content)))
        throw Refusal("a file cannot be read");
    return content;
}

void WriteFile(const fs::path& file, std::string_view content)
{
    fs::create_directories(file.parent_path());
    // The draft lies beside its target because a rename replaces a file in one step only within a
    // file system. The thread id keeps simultaneous writers apart.
    const fs::path draft = file.parent_path() / (".writing-" + std::to_string(::gettid()));
    fs::remove(draft);
    std::ofstream stream(draft, std::ios::binary);
    stream.write(content.data(), std::ssize(content));
    stream.close();
    std::error_code error;
    // Closing has flushed the stream, so its state now covers the last bytes too.
    if (stream)
        fs::rename(draft, file, error);
    if (!stream || error) {
        fs::remove(draft, error);
        throw Refusal("a file cannot be written");
    }
}

std::vector<fs::path> FilesIn(const fs::path& directory)
{
    std::vector<fs::path> files;
    std::error_code missing;
    for (const fs::directory_entry& entry : fs::directory_iterator(directory, missing)) {
        if (entry.is_regular_file())
            files.push_back(entry.path());
    }
    std::ranges::sort(files);
    return files;
}

} // namespace korvane::server
