// The unpacker of downloaded packages: it may refuse an archive, but it writes nothing outside its target folder.

#include "FuzzSupport.h"
#include "core/Error.h"
#include "store/files/Unzip.h"

#include <QTemporaryDir>

using namespace korvane;

namespace {

QTemporaryDir* folder = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    fuzz::StartApplication<QCoreApplication>(argc, argv);
    folder = new QTemporaryDir(QDir::tempPath() + "/korvane-unzip-fuzzer-XXXXXX");
    fuzz::Require(folder->isValid());
    std::atexit([] { delete folder; });
    return 0;
}

// The archive and the target lie side by side in the temporary folder, which must hold nothing else afterwards.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QDir root(folder->path());
    QFile archive(root.filePath("package.zip"));
    fuzz::Require(archive.open(QIODevice::WriteOnly) &&
                  archive.write(reinterpret_cast<const char*>(data), qint64(size)) == qint64(size));
    archive.close();

    QDir target(root.filePath("target"));
    try {
        Unzip(archive.fileName(), target.path());
    } catch (const Error&) {
        // A damaged or unsafe archive, which the update refuses.
    }
    fuzz::Require(root.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System) ==
                  QStringList{"package.zip"} + (target.exists() ? QStringList{"target"} : QStringList{}));
    target.removeRecursively();
    return 0;
}
