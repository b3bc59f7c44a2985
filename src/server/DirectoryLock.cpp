/*
 * Holds an flock on a file in the data directory for as long as the object lives, and keeps a
 * short text about the holder in that same file. A second server fails to get the lock, reads the
 * text and names the holder in its exception.
 */
#include "server/DirectoryLock.h"

#include <fcntl.h>
#include <stdexcept>
#include <sys/file.h>
#include <unistd.h>

namespace korvane::server {
namespace {

constexpr char LockName[] = "korvane.lock";

std::string Contents(int file)
{
    std::string text(512, '\0');
    const ssize_t read = ::pread(file, text.data(), text.size(), 0);
    // pread gives -1 on an error and 0 for an empty file; both must become an empty text, as -1
    // cast to size_t would be a huge size.
    text.resize(read > 0 ? size_t(read) : 0);
    while (!text.empty() && (text.back() == '\n' || text.back() == '\0'))
        text.pop_back();
    return text;
}

} // namespace

DirectoryLock::DirectoryLock(const std::filesystem::path& directory)
{
    std::filesystem::create_directories(directory);
    const std::filesystem::path path = directory / LockName;
    // There is no O_TRUNC, because opening must not wipe the holder's text before the lock is won.
    // O_CLOEXEC keeps a program started by exec from inheriting the descriptor and the lock with
    // it.
    m_file = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (m_file < 0)
        throw std::runtime_error("cannot open " + path.string());
    if (::flock(m_file, LOCK_EX | LOCK_NB) != 0) {
        // Read before the close, which has to be done by hand: a constructor that throws runs no
        // destructor.
        const std::string holder = Contents(m_file);
        ::close(m_file);
        throw std::runtime_error(directory.string() + " is in use by another server" +
                                 (holder.empty() ? std::string() : " (" + holder + ")") +
                                 "; one directory serves one server at a time");
    }
    Describe("process " + std::to_string(::getpid()));
}

DirectoryLock::~DirectoryLock()
{
    // The description stays; without the lock it describes nobody.
    ::close(m_file);
}

void DirectoryLock::Describe(const std::string& holder)
{
    // Only a message depends on it, so a failure to write it stops nothing.
    if (::ftruncate(m_file, 0) == 0) {
        [[maybe_unused]] const ssize_t written = ::pwrite(m_file, holder.data(), holder.size(), 0);
    }
}

} // namespace korvane::server
