/*
 * Holds the shared palette and measures as compile-time constants, so that a change here reaches
 * each widget that uses them. Colours are given as red, green, blue and, where translucent, alpha
 * out of 255. The functions below build fonts and tone looks, and Apply hands the whole to Qt.
 */
#pragma once

#include <QColor>
#include <QFont>

/// Every colour, size and font of the product.
namespace korvane::theme {

inline constexpr QColor Accent{0x13, 0x59, 0x95};
inline constexpr QColor AccentHover{0x10, 0x4C, 0x80};
inline constexpr QColor AccentDark{0x0C, 0x3B, 0x65};
inline constexpr QColor AccentSoft{0xE9, 0xF1, 0xF9};
inline constexpr QColor OnAccent{0xFF, 0xFF, 0xFF};
inline constexpr QColor OnAccentMuted{0xC4, 0xD9, 0xEC};
// The palette's highlight. It is pale, so selected text keeps the dark Text colour instead of
// OnAccent.
inline constexpr QColor Selection{0xD8, 0xE8, 0xF6};

inline constexpr QColor Canvas{0xF4, 0xF6, 0xF9};
inline constexpr QColor Surface{0xFF, 0xFF, 0xFF};
inline constexpr QColor SurfaceMuted{0xF9, 0xFA, 0xFC};
inline constexpr QColor Hairline{0xDD, 0xE2, 0xE8};
inline constexpr QColor RowLine{0xEE, 0xF1, 0xF4};
inline constexpr QColor Border{0xC6, 0xCE, 0xD8};
inline constexpr QColor BorderStrong{0x93, 0x9F, 0xAE};

// Translucent, so that they work on any background.
inline constexpr QColor Hover{0x1C, 0x3A, 0x60, 14};
// Alpha 30 of 255 covers about 12 %, roughly twice the 14 of Hover, so a press shows as a step
// darker.
inline constexpr QColor Pressed{0x1C, 0x3A, 0x60, 30};
inline constexpr QColor Scrim{0x10, 0x1A, 0x28, 105};
inline constexpr QColor Shadow{0, 0, 0, 3};
inline constexpr QColor Veil{0xFF, 0xFF, 0xFF, 190};
// White at about 14 % lightens a dark background, where Hover's dark blue would hardly show.
inline constexpr QColor HoverOnAccent{0xFF, 0xFF, 0xFF, 36};

inline constexpr QColor Text{0x1C, 0x24, 0x30};
// Also the text of disabled fields, which must stay readable, while TextDisabled marks disabled
// labels, buttons and placeholders.
inline constexpr QColor TextSecondary{0x5B, 0x66, 0x75};
inline constexpr QColor TextDisabled{0x9A, 0xA4, 0xB1};

inline constexpr QColor Danger{0xC2, 0x35, 0x2B};
inline constexpr QColor DangerSoft{0xFC, 0xED, 0xEB};
inline constexpr QColor Warning{0xA8, 0x64, 0x00};
inline constexpr QColor WarningSoft{0xFF, 0xF4, 0xDE};
inline constexpr QColor Success{0x1E, 0x7B, 0x4A};
inline constexpr QColor SuccessSoft{0xE6, 0xF5, 0xEC};

inline constexpr QColor MapLand{0xF1, 0xF4, 0xEC};
inline constexpr QColor MapOutskirts{0xEA, 0xEC, 0xE4};
inline constexpr QColor MapTown{0xDF, 0xDD, 0xD6};
inline constexpr QColor MapGraticule{0xDC, 0xE4, 0xE2};

inline constexpr QColor TabHeaderText{0x00, 0x00, 0x8B};
inline constexpr QColor TabHeaderMarker{0xFF, 0x00, 0x00};
// Takes the place of TabHeaderMarker while the mouse is over the head, selected or not.
inline constexpr QColor TabHeaderHover{0xFF, 0xA0, 0x7A};

inline constexpr int Gap = 8;
inline constexpr int Padding = 16;
inline constexpr int Radius = 4;
inline constexpr int CardRadius = 6;
inline constexpr int ControlHeight = 30;
inline constexpr int RowHeight = 30;
inline constexpr int HeaderHeight = 52;
inline constexpr int TitleStripHeight = 44;
inline constexpr int IconSize = 18;
inline constexpr int FontSize = 13;

/// What a notice, badge or message means; it decides colour and icon.
enum class Tone { Neutral, Info, Success, Warning, Danger };

QColor ToneColor(Tone tone);
QColor ToneBackground(Tone tone);
QString ToneIcon(Tone tone);

// Called without arguments it gives the application's font, 13 pixels at normal weight.
QFont Font(int pixelSize = FontSize, QFont::Weight weight = QFont::Normal);
QFont SmallFont();
QFont StrongFont();
QFont HeadingFont();
QFont TitleFont();
QFont MonoFont();

/// Dark or light text, whichever reads better on the background.
QColor TextOn(const QColor& background);

/// Gives the application its style, palette, font, German locale and Qt's German texts.
void Apply();

} // namespace korvane::theme
