/*
 * Builds a form whose text inputs are each tied to one key of the local settings. A value is read
 * once, when the form is built, and written back when editing of its input finishes, so the form
 * has no load or save step. The keys for the map inputs come from MapService, so they are not
 * spelled out again here.
 */
#include "features/settings/MachineSettings.h"

#include "core/LocalSettings.h"
#include "geo/MapService.h"
#include "ui/FormPanel.h"
#include "ui/Inputs.h"
#include "ui/Labels.h"

namespace korvane {
namespace {

QLineEdit* LocalText(const QString& key, const QString& placeholder)
{
    QLineEdit* edit = ui::LineEdit(key, placeholder);
    edit->setText(LocalSettings::Get(key).toString());
    // The edit is also the context object, so the connection ends with it. Blanks around the text
    // are dropped: " abc " is stored as "abc".
    QObject::connect(edit, &QLineEdit::editingFinished, edit, [=] { LocalSettings::Set(key, edit->text().trimmed()); });
    return edit;
}

} // namespace

QWidget* MachineSettings()
{
    using namespace ui;
    return new FormPanel{
        Section("Kartendienste"),
        Wide(Hint("Ohne Adresse verlässt nichts diesen Rechner. {key} steht für den Schlüssel des Kartendienstes.")),
        Wide("Adresssuche (Nominatim-Schnittstelle)",
             LocalText(MapService::Geocoding.SettingKey(), "https://geocoder.example/")),
        Wide("Routen (OSRM-Schnittstelle)", LocalText(MapService::Routing.SettingKey(), "https://router.example/")),
        Wide("Kartenkacheln", LocalText(MapService::Tiles.SettingKey(), "https://tiles.example/{z}/{x}/{y}.png")),
        Section("Updates"),
        Wide(Hint("Eine neue Version wird nur installiert, wenn ihre Signatur zu diesem Schlüssel passt.")),
        Wide("Öffentlicher Schlüssel", LocalText("UpdatePublicKey", "Ed25519, in Base64")),
    };
}

} // namespace korvane
