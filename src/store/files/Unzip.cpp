/*
 * Unpacks an archive in two passes. The first runs CheckedEntry over all entries and collects them
 * as Entry values, so a forbidden name stops the work before the disk is touched. The second
 * creates the directories and writes each file through StoreFile. Contents are read and verified
 * only in that second pass, so files written earlier stay when a later entry proves damaged.
 */
#include "store/files/Unzip.h"

#include "core/Error.h"
#include "store/files/LocalFiles.h"

#include <QDir>
#include <sys/stat.h>
#include <zip.h>

namespace korvane {

namespace {

struct Entry
{
    zip_uint64_t index;
    QStringList folders;
    QString fileName; ///< Empty for a directory.
    qsizetype size;
};

[[noreturn]] void ThrowDamaged()
{
    throw Error("Das Archiv ist beschädigt.");
}

bool IsLink(zip_t* archive, zip_uint64_t index)
{
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    zip_file_get_external_attributes(archive, index, 0, &system, &attributes);
    // For archives made on Unix, the upper 16 bits of the attributes hold the file mode; elsewhere
    // they carry no such meaning.
    return system == ZIP_OPSYS_UNIX && S_ISLNK(attributes >> 16);
}

Entry CheckedEntry(zip_t* archive, zip_uint64_t index)
{
    zip_stat_t info;
    // Content allocates the announced size at once, so it is limited to 2147483647 bytes.
    if (zip_stat_index(archive, index, 0, &info) != 0 || info.size > std::numeric_limits<qint32>::max())
        ThrowDamaged();

    // With one kind of separator, "a\..\b" falls into segments like "a/../b", and the test for
    // ".." finds it.
    const QString name = QString::fromUtf8(info.name).replace(u'\\', u'/');
    QStringList segments = name.split(u'/');
    const bool isAbsolute = name.startsWith(u'/') || segments.first().endsWith(u':');
    if (isAbsolute || segments.contains("..") || IsLink(archive, index))
        throw Error(QString("Das Archiv enthält den unzulässigen Eintrag „%1“.").arg(name));

    // "a/b/c.txt" gives the folders a and b and the file c.txt. "a/b/" ends in an empty segment,
    // which marks a directory.
    const QString fileName = segments.takeLast();
    return {index, segments, fileName, static_cast<qsizetype>(info.size)};
}

QByteArray Content(zip_t* archive, const Entry& entry)
{
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(archive, entry.index, 0), zip_fclose);
    // Asking for one byte more reaches the end of the entry, where its checksum is tested.
    QByteArray content(entry.size + 1, Qt::Uninitialized);
    if (!file || zip_fread(file.get(), content.data(), content.size()) != entry.size ||
        zip_fread(file.get(), &content.back(), 1) != 0)
        ThrowDamaged();
    content.chop(1);
    return content;
}

} // namespace

void Unzip(const QString& archivePath, const QString& folder)
{
    // zip_discard closes the archive without writing anything back.
    const std::unique_ptr<zip_t, decltype(&zip_discard)> archive(
        zip_open(QFile::encodeName(archivePath), ZIP_RDONLY, nullptr), zip_discard);
    if (!archive)
        ThrowDamaged();

    std::vector<Entry> entries;
    for (zip_int64_t index = 0; index < zip_get_num_entries(archive.get(), 0); ++index)
        entries.push_back(CheckedEntry(archive.get(), index));

    for (const Entry& entry : entries) {
        const QString target = folder + u'/' + entry.folders.join(u'/');
        if (entry.fileName.isEmpty())
            QDir().mkpath(target);
        else
            StoreFile(target, entry.fileName, Content(archive.get(), entry));
    }
}

} // namespace korvane
