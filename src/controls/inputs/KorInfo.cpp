/*
 * A tool button whose icon colour and tooltip mirror a state number and a note, both edited in a
 * flyout that a click opens. Edits go into the members as they are made, and Changed is emitted
 * when the flyout closes. As long as m_flyout is set, SetInfo leaves the values alone, so a reload
 * cannot overwrite what is being typed.
 */
#include "controls/inputs/KorInfo.h"

#include "ui/Flyout.h"
#include "ui/FormPanel.h"
#include "ui/Icons.h"
#include "ui/Inputs.h"

namespace korvane {

namespace {

struct State
{
    const char* name;
    QColor color;
};
// The position in this array is the state number, so a new state belongs at the end.
constexpr State States[] = {
    {"grau", theme::TextDisabled}, {"gruen", theme::Success}, {"blau", theme::Accent}, {"rot", theme::Danger}};

bool IsKnown(int state)
{
    return state >= 0 && state < std::ssize(States);
}

} // namespace

KorInfo::KorInfo()
{
    setAutoRaise(true);
    setIconSize({22, 22});
    setFixedSize(theme::ControlHeight, theme::ControlHeight);
    setAccessibleName("Info");
    SetColor();
    connect(this, &QToolButton::clicked, this, &KorInfo::OpenFlyout);
}

void KorInfo::SetInfo(int state, const QString& text)
{
    if (m_flyout)
        return;
    m_state = state;
    m_text = text;
    SetColor();
}

void KorInfo::SetColor()
{
    // An unknown state, say 7, is drawn as entry 0, but m_state keeps the 7 until the user chooses
    // another.
    setIcon(ui::Icon("info", States[IsKnown(m_state) ? m_state : 0].color));
    // The conversion escapes the note, so a typed "<b>" is shown as typed, and lets a long note
    // wrap.
    setToolTip(m_text.isEmpty() ? "Info hinterlegen" : Qt::convertFromPlainText(m_text, Qt::WhiteSpaceNormal));
}

void KorInfo::OpenFlyout()
{
    QComboBox* states = ui::ComboBox("comboBox");
    for (const State& state : States)
        states->addItem(ui::Icon("circle", state.color), state.name);
    states->setCurrentIndex(IsKnown(m_state) ? m_state : 0);
    connect(states, &QComboBox::activated, this, [this](int state) {
        m_state = state;
        SetColor();
    });
    QPlainTextEdit* note = ui::TextArea("infoText", 6);
    note->setPlainText(m_text);
    connect(note, &QPlainTextEdit::textChanged, this, [this, note] { m_text = note->toPlainText(); });

    m_flyout = new Flyout(new FormPanel{ui::Wide("Markierung", states), ui::Wide("Info", note)});
    m_flyout->SetPreferredSize(340);
    connect(m_flyout, &Layer::Closed, this, [this] {
        // Cleared before the signal, so a handler of Changed can already call SetInfo.
        m_flyout = nullptr;
        SetColor();
        emit Changed();
    });
    m_flyout->ShowAt(this);
}

void KorInfo::CloseFlyout()
{
    if (m_flyout)
        m_flyout->Close();
}

} // namespace korvane
