#pragma once

#include "ui/Desktop.h"

namespace korvane {

/// Stands in for pickers, default applications and the mail program while it lives.
class FakeDesktop : public Desktop
{
public:
    struct Mail
    {
        QString recipient;
        QString subject;
        QString body;
    };

    Task<QString> PickFile(QString) override { co_return NextPick(); }
    Task<QStringList> PickFiles(QString) override { co_return std::exchange(picks, {}); }
    Task<QString> PickFolder() override { co_return NextPick(); }

    Task<QString> PickSaveFile(QString suggestedName, QString) override
    {
        suggestedNames << suggestedName;
        co_return NextPick();
    }

    bool OpenUrl(const QUrl& url) override
    {
        opened << (url.isLocalFile() ? url.toLocalFile() : url.toString());
        return true;
    }

    bool ComposeMail(const QString& recipient, const QString& subject, const QString& body) override
    {
        if (hasMailProgram)
            mails.push_back({recipient, subject, body});
        return hasMailProgram;
    }

    /// The paths that the next pickers yield; when there is none left, the user cancels.
    QStringList picks;
    QStringList suggestedNames;
    QStringList opened;
    /// The mails that were opened; without a mail program, none is.
    std::vector<Mail> mails;
    bool hasMailProgram = true;

private:
    QString NextPick() { return picks.isEmpty() ? QString() : picks.takeFirst(); }
};

} // namespace korvane
