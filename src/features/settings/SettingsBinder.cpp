/*
 * Ties inputs to columns of one settings record through member pointers. RecordChanged carries
 * values from the record to the inputs; the other way, typed inputs hand over their value through
 * m_takeInput when they lose focus, and switches when clicked. Both ways end in Save, which
 * corrects the row limit and passes the record to RecordSaver. After a successful save a copy is
 * published in Globals.
 */
#include "features/settings/SettingsBinder.h"

#include "controls/editor/RecordSaver.h"
#include "controls/inputs/PathPicker.h"
#include "features/settings/MarkupNotice.h"
#include "store/Globals.h"
#include "store/tables/system/KorvaneSettings.h"
#include "ui/Buttons.h"
#include "ui/Inputs.h"
#include "ui/Labels.h"
#include "ui/Layout.h"
#include "ui/ToggleSwitch.h"

namespace korvane {
namespace {

// A row limit of 49 or less is replaced with 1000, while 50 is kept.
constexpr int SmallestRowLimit = 50;
constexpr int DefaultRowLimit = 1000;

/// The rest of the program gets a copy, so that it never sees an edit that is not stored.
Task<> SaveAndPublish(TablePtr record)
{
    const auto settings = std::static_pointer_cast<KorvaneSettings>(record);
    // Copied before the await, so an edit made while the save is running is not published with it.
    // If SaveChecked throws, nothing is published.
    const KorvaneSettingsPtr sent = Copy(settings);
    co_await settings->SaveChecked();
    Globals::korvaneSettings = sent;
}

} // namespace

QWidget* SettingsBinder::Text(Member<QString> member)
{
    auto* edit = new QLineEdit;
    edit->setEchoMode(ColumnOf(member).secret ? QLineEdit::Password : QLineEdit::Normal);
    BindText(member, edit);
    return edit;
}

QWidget* SettingsBinder::Folder(Member<QString> member)
{
    auto* picker = new SelectBoxFolderPicker;
    BindText(member, picker);
    // The handler is copied out of the hash here, so BindText must have inserted it before. A
    // picked folder is saved at once, without waiting for the focus to leave.
    connect(picker, &PathPicker::Picked, this, m_takeInput[picker]);
    return picker;
}

void SettingsBinder::BindText(Member<QString> member, QLineEdit* edit)
{
    edit->setObjectName(ColumnOf(member).name);
    connect(this, &SettingsBinder::RecordChanged, edit, [=, this] { edit->setText((*m_settings).*member); });
    m_takeInput.insert(edit, [=, this] { SetText(member, edit->text()); });
    edit->installEventFilter(this);
}

QWidget* SettingsBinder::Number(Member<int> member, const QString& name, int maximum)
{
    QSpinBox* box = ui::SpinBox(name, 0, maximum);
    connect(this, &SettingsBinder::RecordChanged, box, [=, this] { box->setValue((*m_settings).*member); });
    m_takeInput.insert(box, [=, this] {
        // Turns text that is still being typed into the value; otherwise value() could return the
        // previous number.
        box->interpretText();
        (*m_settings).*member = box->value();
        Save();
    });
    box->installEventFilter(this);
    return box;
}

QWidget* SettingsBinder::Switch(Member<bool> member, const QString& text)
{
    auto* toggle = new ToggleSwitch(ColumnOf(member).name, text);
    connect(this, &SettingsBinder::RecordChanged, toggle, [=, this] { toggle->setChecked((*m_settings).*member); });
    // clicked is not emitted by setChecked, so showing a record does not trigger a save; toggled
    // would.
    connect(toggle, &QAbstractButton::clicked, this, [=, this](bool on) {
        (*m_settings).*member = on;
        Save();
    });
    return toggle;
}

QWidget* SettingsBinder::MarkupText(Member<QString> member, const MarkupInput& input)
{
    using namespace ui;
    QPlainTextEdit* edit = CodeArea(input.name, 6);
    // The record holds CR LF, the text area LF alone, so both are compared in the LF form.
    const auto storedText = [=, this] { return QString((*m_settings).*member).replace("\r\n", "\n"); };
    connect(this, &SettingsBinder::RecordChanged, edit, [=] {
        // Setting the text resets the cursor and the undo history, so an equal text is left alone.
        if (edit->toPlainText() != storedText())
            edit->setPlainText(storedText());
    });
    m_takeInput.insert(edit, [=, this] {
        const QString text = edit->toPlainText().replace("\n", "\r\n");
        // The limit applies to the stored form, where a line break counts as two characters: "a",
        // a break and "b" make 4. A text that is too long stays in the input, and the record keeps
        // its old value.
        const int limit = ColumnOf(member).length;
        if (text.size() > limit)
            return ReportError(
                Error(QString("Die Vorlage ist länger als %1 Zeichen und wurde nicht gespeichert.").arg(limit)),
                "Settings");
        // An unedited text keeps its stored form; converting it could change line ends that were
        // stored as LF alone.
        SetText(member, edit->toPlainText() == storedText() ? (*m_settings).*member : text);
    });
    edit->installEventFilter(this);

    QPushButton* sample = QuietButton(input.sampleButtonName, "Beispiel einsetzen", "lightbulb");
    OnClick(sample, this, [=, this] {
        edit->setPlainText(input.sample);
        SetText(member, input.sample);
    });
    return ui::Column{Row{Caption(input.caption), Stretch(), sample}, Grow(edit), new MarkupNotice(edit)}
        .Spacing(4)
        .ToWidget();
}

void SettingsBinder::Bind(KorvaneSettingsPtr settings)
{
    m_settings = std::move(settings);
    m_settings->ShallowCopy();
    emit RecordChanged();
}

bool SettingsBinder::eventFilter(QObject* watched, QEvent* event)
{
    // Before the first Bind there is no record to write to. Returning false lets the input handle
    // the event itself as well.
    if (event->type() == QEvent::FocusOut && m_settings)
        m_takeInput[watched]();
    return false;
}

void SettingsBinder::SetText(Member<QString> member, const QString& text)
{
    // An absent text is not sent, so emptying a column takes the empty one.
    if (QString& value = (*m_settings).*member; value != text)
        value = text.isEmpty() ? QString("") : text;
    Save();
}

void SettingsBinder::Save()
{
    if (m_settings->MaxRecords < SmallestRowLimit) {
        m_settings->MaxRecords = DefaultRowLimit;
        // Makes the number box show the replaced limit.
        emit RecordChanged();
    }
    SaveThroughQueue();
}

Handler SettingsBinder::SaveThroughQueue()
{
    if (co_await RecordSaver::Save(m_settings, SaveAndPublish))
        co_return;
    // Another user's settings, read again in place of these, hold from now on; refused edits stay in the inputs.
    if (!RecordSaver::IsUnsaved(*m_settings))
        Globals::korvaneSettings = Copy(m_settings);
    emit RecordChanged();
}

} // namespace korvane
