/*
 * Answers with the colours, icons and fonts that widgets ask for, and sets up the application
 * once. The three tone functions read one table, LookOf, so a tone's colour, background and icon
 * stay together; the fonts all start from Font and differ in size, weight or family. Apply needs
 * an existing QApplication and installs locale, style, palette, fonts and keyboard rules.
 */
#include "ui/Theme.h"

#include "ui/KeyboardRules.h"
#include "ui/style/Style.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QToolTip>
#include <QTranslator>

namespace korvane::theme {
namespace {

struct ToneLook
{
    QColor color;
    QColor background;
    const char* icon;
};

ToneLook LookOf(Tone tone)
{
    switch (tone) {
    case Tone::Info:
        return {Accent, AccentSoft, "info"};
    case Tone::Success:
        return {Success, SuccessSoft, "check_circle"};
    case Tone::Warning:
        return {Warning, WarningSoft, "warning"};
    case Tone::Danger:
        return {Danger, DangerSoft, "error"};
    case Tone::Neutral:
        break;
    }
    // Neutral leaves the switch and ends here, as would a value outside the enumeration.
    return {TextSecondary, RowLine, "info"};
}

QPalette MakePalette()
{
    // The order is window text, button, light, dark, mid, text, bright text, base, window.
    QPalette palette(Text, Surface, Surface, Border, Hairline, Text, OnAccent, Surface, Surface);
    palette.setColor(QPalette::AlternateBase, SurfaceMuted);
    palette.setColor(QPalette::Highlight, Selection);
    palette.setColor(QPalette::HighlightedText, Text);
    palette.setColor(QPalette::PlaceholderText, TextDisabled);
    palette.setColor(QPalette::Link, Accent);
    palette.setColor(QPalette::ToolTipBase, Text);
    palette.setColor(QPalette::ToolTipText, OnAccent);
    palette.setColor(QPalette::Disabled, QPalette::WindowText, TextDisabled);
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, TextDisabled);
    // Locked fields still have to be read.
    palette.setColor(QPalette::Disabled, QPalette::Text, TextSecondary);
    return palette;
}

void SpeakGerman()
{
    const QLocale german(QLocale::German, QLocale::Germany);
    QLocale::setDefault(german);
    // The application owns the translator, which has to outlive this function to go on
    // translating.
    auto* translator = new QTranslator(qApp);
    if (translator->load(german, "qtbase", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(translator);
}

} // namespace

QColor ToneColor(Tone tone)
{
    return LookOf(tone).color;
}

QColor ToneBackground(Tone tone)
{
    return LookOf(tone).background;
}

QString ToneIcon(Tone tone)
{
    return LookOf(tone).icon;
}

QFont Font(int pixelSize, QFont::Weight weight)
{
    QFont font("Inter");
    font.setPixelSize(pixelSize);
    font.setWeight(weight);
    font.setHintingPreference(QFont::PreferVerticalHinting);
    font.setStyleStrategy(QFont::NoSubpixelAntialias);
    return font;
}

QFont SmallFont()
{
    return Font(12);
}

QFont StrongFont()
{
    return Font(FontSize, QFont::DemiBold);
}

QFont HeadingFont()
{
    return Font(14, QFont::DemiBold);
}

QFont TitleFont()
{
    return Font(18, QFont::DemiBold);
}

QFont MonoFont()
{
    QFont font = Font(12);
    font.setFamilies({"DejaVu Sans Mono", "Courier New", "monospace"});
    // setStyleHint sets the strategy too and would put back the default one if it were left out.
    font.setStyleHint(QFont::Monospace, QFont::NoSubpixelAntialias);
    return font;
}

QColor TextOn(const QColor& background)
{
    // Weighted by how bright the eye sees each channel. Accent gives about 0.29 and so white text,
    // AccentSoft about 0.94 and so dark text; a background less than half opaque gets dark text
    // whatever its colour.
    const double brightness = 0.299 * background.redF() + 0.587 * background.greenF() + 0.114 * background.blueF();
    return brightness > 0.58 || background.alphaF() < 0.5 ? Text : OnAccent;
}

void Apply()
{
    // A second call finds the style in place and changes nothing.
    if (qobject_cast<Style*>(QApplication::style()))
        return;
    SpeakGerman();
    QApplication::setStyle(new Style);
    QApplication::setPalette(MakePalette());
    QApplication::setFont(Font());
    QToolTip::setPalette(MakePalette());
    QToolTip::setFont(SmallFont());
    ui::keyboard::Install();
}

} // namespace korvane::theme
