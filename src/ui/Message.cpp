/*
 * Builds the message boxes on top of Dialog, and functions that open one and hand back its answer.
 * A Message creates its three buttons at once; SetYesNo then picks the visible ones along with the
 * icon and a default title. The functions finish texts and icon before ShowAsync: Tell and
 * TellError await it, while Ask and AskText pass its task on.
 */
#include "ui/Message.h"

#include "ui/Buttons.h"
#include "ui/FormPanel.h"
#include "ui/Inputs.h"
#include "ui/Labels.h"

namespace korvane {
namespace {

class TextDialog : public ResultDialog<QString>
{
public:
    TextDialog(const QString& title, const QString& caption, const QString& initial)
        : ResultDialog(title), m_text(ui::LineEdit("textBox"))
    {
        m_text->setText(initial);
        SetBody(new FormPanel{ui::Wide(caption, m_text)});
        AddOkCancel();
    }

protected:
    // The text is read when OK is pressed, so the result holds the user's last edit, which may be
    // empty.
    void OnOk() override { Accept(m_text->text()); }

private:
    QLineEdit* m_text;
};

} // namespace

Message::Message(const QString& info, const QString& title)
    : Dialog(title),
      m_info(ui::Named("textBlock", ui::Paragraph(info))),
      m_more(ui::Named("textBlockMore", ui::Paragraph())),
      m_titled(!title.isEmpty())
{
    using namespace ui;
    m_more->setFont(theme::SmallFont());
    SetTextColor(m_more, theme::TextSecondary);
    m_morePane = Named("pivotItemMore", ui::Card(Column{Caption("Details"), m_more}.Spacing(4), 12));
    // Stays hidden until SetMore gets a text that is not empty.
    m_morePane->hide();
    SetBody(Column{m_info, m_morePane}.Spacing(theme::Padding));
    m_yes = AddOkButton("Ja", "btn_yes");
    m_no = AddCancelButton("Nein", "btn_no");
    m_close = AddButton(OnClick(PrimaryButton("btn_close", "OK"), this, &Dialog::Reject));
    // Starts as a plain notice with the close button alone.
    SetYesNo(false);
}

QString Message::Info() const
{
    return m_info->text();
}

void Message::SetInfo(const QString& text)
{
    m_info->setText(text);
}

QString Message::More() const
{
    return m_more->text();
}

void Message::SetMore(const QString& details)
{
    m_more->setText(details);
    m_morePane->setVisible(!details.isEmpty());
}

void Message::SetYesNo(bool yesNo)
{
    m_yes->setVisible(yesNo);
    m_no->setVisible(yesNo);
    m_close->setVisible(!yesNo);
    SetIcon(yesNo ? "help" : "info");
    // A title given to the constructor is kept; otherwise it follows each switch between question
    // and notice.
    if (!m_titled)
        SetTitle(yesNo ? "Frage" : "Hinweis");
}

void Message::SetCourier(bool courier)
{
    m_info->setFont(courier ? theme::MonoFont() : theme::Font());
    SetPreferredSize(courier ? 640 : 460);
}

void Message::SetCloseText(const QString& text)
{
    m_close->setText(text);
    // Measured after the new text is set, and the minimum only grows: at a minimum of 90, a hint
    // of 120 raises it to 120, and a later hint of 70 leaves it there.
    m_close->setMinimumWidth(std::max(m_close->minimumWidth(), m_close->sizeHint().width()));
}

void Message::SetButtonTexts(const QString& yes, const QString& no)
{
    for (const auto& [button, text] : {std::pair(m_yes, yes), std::pair(m_no, no)}) {
        button->setText(text);
        button->setMinimumWidth(std::max(button->minimumWidth(), button->sizeHint().width()));
    }
}

DatabaseErrorMessage::DatabaseErrorMessage(const QString& text, const QString& details)
    : Message(text, "Keine Verbindung")
{
    SetMore(details);
    SetYesNo(true);
    // Must follow SetYesNo, which would put the help icon in its place.
    SetIcon("cloud_off", theme::Tone::Danger);
    SetButtonTexts("Weiter versuchen", "Anwendung beenden");
}

Task<> ui::Tell(QString text, QString title, QString button)
{
    auto* message = new Message(text, title);
    if (!button.isEmpty())
        message->SetCloseText(button);
    co_await message->ShowAsync();
}

Task<> ui::TellError(QString text, QString details, QString title)
{
    auto* message = new Message(text, title);
    message->SetIcon("error", theme::Tone::Danger);
    message->SetMore(details);
    co_await message->ShowAsync();
}

Task<bool> ui::Ask(QString question, QString title)
{
    auto* message = new Message(question, title);
    message->SetYesNo(true);
    return message->ShowAsync();
}

Task<std::optional<QString>> ui::AskText(QString title, QString caption, QString initial)
{
    return (new TextDialog(title, caption, initial))->ShowAsync();
}

} // namespace korvane
