/*
 * Builds a static page with the header hidden: brand mark, name, slogan and installed version,
 * centred one below the other.
 */
#include "app/LandingPage.h"

#include "core/Text.h"
#include "core/Version.h"
#include "ui/Brand.h"
#include "ui/Labels.h"

namespace korvane {

LandingPage::LandingPage()
{
    using namespace ui;
    const QVersionNumber version = InstalledVersion();
    // QVersionNumber names only three parts, so the fourth is read by index. A missing part counts
    // as 0: 2.5.1 gives "Version: 2.5.1 Rev.: 0".
    const QString versionText = u"Version: %1.%2.%3 Rev.: %4"_s.arg(version.majorVersion())
                                    .arg(version.minorVersion())
                                    .arg(version.microVersion())
                                    .arg(version.segmentAt(3));
    const auto centred = [](QWidget* widget) { return Aligned(widget, Qt::AlignHCenter); };
    Header()->hide();
    // The stretches of 4 above and 5 below hold the block slightly above the middle.
    SetContent(Column{
        Stretch(4),
        centred(BrandMark(72)),
        Space(),
        centred(Label("korvane", theme::Font(32, QFont::DemiBold))),
        centred(Label("Aufträge annehmen, planen und verfolgen", theme::Font(15), theme::TextSecondary)),
        Space(theme::Padding),
        centred(Named("textblockversion", Caption(versionText))),
        Stretch(5),
    });
}

} // namespace korvane
