#pragma once

#include "core/Task.h"

#include <QUrl>

namespace korvane {

/// What the client asks of the desktop around it: pickers, the default applications and the mail program. A test
/// replaces it by constructing a FakeDesktop.
class Desktop
{
public:
    Desktop();
    virtual ~Desktop();
    Q_DISABLE_COPY_MOVE(Desktop)

    /// The one that was constructed last.
    static Desktop& Current();

    /// The pickers yield an empty path when the user cancels. A filter reads "Tabellen (*.csv *.xlsx)"; several are
    /// joined by ";;".
    virtual Task<QString> PickFile(QString filter = {});
    virtual Task<QStringList> PickFiles(QString filter = {});
    virtual Task<QString> PickSaveFile(QString suggestedName, QString filter = {});
    virtual Task<QString> PickFolder();
    /// A picker's filter for one kind of file, named as users know it: "XLSX-Datei (*.xlsx)".
    static QString FileType(const QString& extension);

    /// False when no application takes it.
    virtual bool OpenUrl(const QUrl& url);
    virtual bool ComposeMail(const QString& recipient, const QString& subject, const QString& body);
    /// Opens the mail in the mail program. Where none takes it, a message says so and holds the mail to be copied;
    /// `done` leads it, saying what has happened already. Ends when the mail is open or the message closed.
    Task<> WriteMail(QString recipient, QString subject, QString body, QString done = {});

private:
    Desktop* m_previous;
};

} // namespace korvane
