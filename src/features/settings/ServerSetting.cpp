/*
 * Offers two independent requests to the server, each with its own input and a notice that shows
 * the answer as it came. The address lives in the shared ServerAccess::RemoteServerUri: the page
 * shows its value at construction, and a try overwrites it before asking whether the server is
 * alive. The new value stays in force whatever the answer is.
 */
#include "features/settings/ServerSetting.h"

#include "store/ServerAccess.h"
#include "store/files/FileService.h"
#include "ui/Buttons.h"
#include "ui/FormPanel.h"
#include "ui/Inputs.h"
#include "ui/Labels.h"
#include "ui/Notice.h"

namespace korvane {

ServerSetting::ServerSetting()
    : Page("Servereinstellungen"),
      m_address(ui::LineEdit("textboxAddress", "http://server:8080/")),
      m_addressResult(ui::Named("textblockAddressResult", new Notice)),
      m_connection(ui::LineEdit("textboxConnection")),
      m_connectionResult(ui::Named("textblockConnectionResult", new Notice))
{
    using namespace ui;
    m_address->setText(ServerAccess::RemoteServerUri);
    // A fixed starting text, not one read from the server. The raw literal lets the backslash
    // stand unescaped.
    m_connection->setText(
        R"(Data Source=.\SQLEXPRESS;Integrated Security=SSPI;Initial Catalog=korvane;MultipleActiveResultSets=True)");
    QPushButton* tryAddress = OnClick(Button("btnTryAddress", "Prüfen", "sync"), this, &ServerSetting::TryAddress);
    QPushButton* send = OnClick(Button("btnSendConnection", "Senden", "send"), this, &ServerSetting::SendConnection);
    SetContent(Card(Scrolled(new FormPanel{
                        Section("Anwendungsserver"),
                        Wide("Adresse", Row{Grow(m_address), tryAddress}),
                        Wide(m_addressResult),
                        Section("Datenbank"),
                        Wide("Verbindungszeichenfolge", Row{Grow(m_connection), send}),
                        Wide(m_connectionResult),
                    }),
                    0));
}

Handler ServerSetting::TryAddress()
{
    // The address is read only after this await, so the text in the input at that moment counts,
    // not the one at the click.
    co_await m_addressTry.Begin();
    ServerAccess::RemoteServerUri = m_address->text();
    const QString answer = co_await FileService::GetServerinfoWithParameter(FileService::CommandTypeEnum::SERVER_ALIVE);
    m_addressResult->Show(answer, theme::Tone::Info);
}

Handler ServerSetting::SendConnection()
{
    const QString answer = co_await FileService::SetServerConnectionString(m_connection->text());
    m_connectionResult->Show(answer, theme::Tone::Info);
}

} // namespace korvane
