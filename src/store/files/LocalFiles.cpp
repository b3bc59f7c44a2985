#include "store/files/LocalFiles.h"

#include "core/Error.h"
#include "core/LocalFolders.h"

#include <QDir>
#include <QSaveFile>

namespace korvane {

namespace {

QString SafeFileName(const QString& name)
{
    QString safe = LastPathSegment(name);
    // Format characters can turn the text round, and so disguise an extension.
    safe.removeIf([](QChar c) { return c.category() == QChar::Other_Control || c.category() == QChar::Other_Format; });
    return safe.count(u'.') == safe.size() ? "Datei" : safe;
}

} // namespace

QString DownloadsFolder()
{
    return LocalDataFolder() + "/Downloads";
}

QString DocumentsFolder()
{
    return LocalDataFolder() + "/Documents";
}

QString LastPathSegment(const QString& path)
{
    return path.mid(std::max(path.lastIndexOf(u'/'), path.lastIndexOf(u'\\')) + 1);
}

QString StoreFile(const QString& folder, const QString& name, const QByteArray& content)
{
    const QString path = folder + u'/' + SafeFileName(name);
    QDir().mkpath(folder);
    // Writing over the old file would keep its permissions, or follow it if it is a link.
    QFile::remove(path);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size() || !file.commit())
        ThrowWithCause(QString("Die Datei „%1“ konnte nicht gespeichert werden.").arg(path), file.errorString());
    return path;
}

QByteArray ReadLocalFile(const QString& path)
{
    QFile file(path);
    const QByteArray content = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    if (file.error() != QFile::NoError)
        ThrowWithCause(QString("Die Datei „%1“ konnte nicht gelesen werden.").arg(path), file.errorString());
    return content;
}

} // namespace korvane
