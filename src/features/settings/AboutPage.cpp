/*
 * Builds a single card with the brand, the installed version and the credits, all in the
 * constructor, as nothing on it changes later.
 */
#include "features/settings/AboutPage.h"

#include "core/Text.h"
#include "core/Version.h"
#include "ui/Brand.h"
#include "ui/Labels.h"

namespace korvane {

AboutPage::AboutPage() : Page("Über Korvane")
{
    using namespace ui;
    const QVersionNumber installed = InstalledVersion();
    // The revision is left out.
    const QString versionText =
        u"%1.%2.%3"_s.arg(installed.majorVersion()).arg(installed.minorVersion()).arg(installed.microVersion());
    QLabel* version = Named("txtVersion", Label(versionText, theme::StrongFont()));
    version->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QWidget* card = Card(
        Column{
            Row{BrandMark(56), Grow(Column{Title("korvane"), Hint("Die Disposition für den Außendienst")}.Spacing(0))}
                .Spacing(theme::Padding),
            Divider(),
            Row{Caption("Version"), Stretch(), version},
            Divider(),
            Hint("Orte und Postleitzahlen: GeoNames (CC BY 4.0). Schrift: Inter. Symbole: Material Icons."),
        }
            .Spacing(theme::Padding),
        24);
    card->setFixedWidth(520);
    // Two parts of the free height go above the card and three below, so 500 spare pixels put it
    // 200 from the top.
    SetContent(Column{Stretch(2), Row{Stretch(), card, Stretch()}, Stretch(3)});
}

} // namespace korvane
