#pragma once

#include "core/Task.h"
#include "ui/Layer.h"
#include "ui/Layout.h"

#include <QPushButton>

#include <optional>

class QLabel;

namespace korvane {

class Notice;

/// A modal card with title, body and buttons. It is awaited, and gone when the waiting ends:
///
///     auto *dialog = new Dialog("Auftrag teilen");
///     dialog->SetBody(form);
///     dialog->AddOkCancel();
///     if (co_await dialog->ShowAsync()) ...
///
/// Enter presses the primary button, but not from a search box; Escape rejects. A dialog that yields a value derives
/// from ResultDialog.
class Dialog : public Layer
{
    Q_OBJECT

public:
    explicit Dialog(const QString& title = {});

    QString Title() const;
    void SetTitle(const QString& title);
    /// Shows an icon in front of the title.
    void SetIcon(const QString& icon, theme::Tone tone = theme::Tone::Info);
    /// The body scrolls when the window is too low for it.
    void SetBody(const ui::Item& body, int padding = 24);
    /// The card's size as far as the window allows. A height of 0 follows the content. The width starts at 460 and
    /// grows to the least that the body and the buttons need.
    void SetPreferredSize(int width, int height = 0);

    QPushButton* AddButton(QPushButton* button);
    /// Adds a button at the left of the button row.
    QPushButton* AddSideButton(QPushButton* button);
    /// The primary button, which Enter presses; it calls OnOk.
    QPushButton* AddOkButton(const QString& text = "OK", const QString& name = "btnOk");
    /// It calls OnCancel.
    QPushButton* AddCancelButton(const QString& text = "Abbrechen", const QString& name = "btnAbort");
    void AddOkCancel(const QString& okText = "OK");

    /// A red line above the buttons; an empty text removes it.
    void ShowError(const QString& text);
    QString ShownError() const;
    /// The same line in another tone, for what the dialog waits for rather than what went wrong.
    void ShowNotice(const QString& text, theme::Tone tone);
    /// Locks body, buttons and Escape while the dialog waits for the server.
    void SetBusy(bool busy);

    /// Opens the dialog. True when it was accepted; false when it was rejected or its window has gone.
    Task<bool> ShowAsync();
    /// Opens the dialog without waiting for it.
    void ShowWindow();
    void Accept();
    void Reject() { Close(); }

signals:
    /// The last moment at which the dialog's inputs can be read.
    void Accepted();

protected:
    /// Override it to check the input, and call Accept when it is good.
    virtual void OnOk() { Accept(); }
    /// Called by the cancel button and by Escape.
    virtual void OnCancel() { Reject(); }

    QRect CardGeometry(const QRect& host) const override;
    void OnEscape() override;
    bool IsTransient() const override { return false; }

private:
    QLabel* m_title;
    QBoxLayout* m_titleRow;
    QBoxLayout* m_body;
    QPointer<QWidget> m_bodyContent;
    Notice* m_error;
    QWidget* m_errorRow;
    QBoxLayout* m_buttons;
    QWidget* m_footer;
    QPointer<QWidget> m_focusBeforeBusy;
    QSize m_preferredSize{460, 0};
    mutable std::optional<int> m_top;
    mutable QSize m_placedIn;
    int m_sideButtons = 0;
};

/// A dialog that ends with a value: override OnOk and call `Accept(value)`. The value outlives the widget.
template <typename Value>
class ResultDialog : public Dialog
{
public:
    using Dialog::Dialog;

    /// Nothing when the dialog was rejected.
    Task<std::optional<Value>> ShowAsync()
    {
        const auto result = m_result;
        co_await Dialog::ShowAsync();
        co_return std::move(*result);
    }

    void Accept(Value value)
    {
        *m_result = std::move(value);
        Dialog::Accept();
    }

private:
    std::shared_ptr<std::optional<Value>> m_result = std::make_shared<std::optional<Value>>();
};

} // namespace korvane
