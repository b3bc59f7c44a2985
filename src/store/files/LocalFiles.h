#pragma once

#include <QString>

// Where downloads are kept. Their names come from the server, so none is trusted as a path.
namespace korvane {

/// Update packages and files of the data grid. Every login empties it.
QString DownloadsFolder();
/// Files that were opened. They stay.
QString DocumentsFolder();

/// What follows the last "\" or "/".
QString LastPathSegment(const QString& path);

/// Writes a plain file that nobody can execute, in place of any file of that name, and returns its path. It lies
/// directly in `folder`, whatever `name` holds. Throws Error.
QString StoreFile(const QString& folder, const QString& name, const QByteArray& content);
/// Throws Error.
QByteArray ReadLocalFile(const QString& path);

} // namespace korvane
