#pragma once

#include "core/Task.h"

#include <QStringList>

namespace korvane::demo {

/// Where the server keeps what it has been sent.
inline constexpr auto SentFolder = "attachments\\";

/// Sends a file to the server and, unless the folder is empty, lays it into that folder of the server's storage too.
/// Throws Error when the server refuses it.
Task<> StoreOnServer(QString name, QByteArray content, QString folder = {});

/// A one-page PDF document of these lines, the first of them as its title.
QByteArray PdfOfLines(const QStringList& lines);

} // namespace korvane::demo
