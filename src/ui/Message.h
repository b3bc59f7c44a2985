#pragma once

#include "ui/Dialog.h"

namespace korvane {

/// The general message box: a text, an optional detail text, and a close button or a yes/no pair. It is accepted by
/// "Ja" and by the Enter key.
class Message : public Dialog
{
    Q_OBJECT

public:
    explicit Message(const QString& info = {}, const QString& title = {});

    QString Info() const;
    void SetInfo(const QString& text);
    QString More() const;
    void SetMore(const QString& details);
    void SetYesNo(bool yesNo);
    /// Fixed-width text, for legends and tables.
    void SetCourier(bool courier);
    void SetButtonTexts(const QString& yes, const QString& no);
    void SetCloseText(const QString& text);

protected:
    void OnEnter() override { Accept(); }

private:
    QLabel* m_info;
    QLabel* m_more;
    QWidget* m_morePane;
    QPushButton* m_yes;
    QPushButton* m_no;
    QPushButton* m_close;
    bool m_titled;
};

/// Says that the server cannot be reached. Accepted means: keep trying.
class DatabaseErrorMessage : public Message
{
    Q_OBJECT

public:
    /// The text names the server, the details the failure.
    DatabaseErrorMessage(const QString& text, const QString& details);
};

/// The usual messages in one line. Each opens at once: await it, or `Detach` it to go on meanwhile.
namespace ui {

/// `button` names the close button, "OK" by default.
Task<> Tell(QString text, QString title = {}, QString button = {});
Task<> TellError(QString text, QString details = {}, QString title = "Fehler");
/// True for "Ja".
Task<bool> Ask(QString question, QString title = {});
/// One line of text; nothing when the user cancels.
Task<std::optional<QString>> AskText(QString title, QString caption, QString initial = {});

} // namespace ui
} // namespace korvane
