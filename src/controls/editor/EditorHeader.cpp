/*
 * Shows a record's name, its change details and the progress of saving above an editor. Show()
 * takes all of this from the record and RecordSaver, so it has to be called again when either
 * changes. ConfirmSaved() puts up a message that a timer clears after two seconds; as Show()
 * overwrites that message, the confirmation must come second. The read-only state and the divider
 * are set separately and survive a call of Show().
 */
#include "controls/editor/EditorHeader.h"

#include "controls/editor/RecordRegistry.h"
#include "controls/editor/RecordSaver.h"
#include "core/Format.h"
#include "ui/Buttons.h"
#include "ui/ElidedLabel.h"
#include "ui/Labels.h"
#include "ui/Layout.h"
#include "ui/Notice.h"

namespace korvane {

namespace {

QString DetailsOf(const Table& record)
{
    // Record 42 of a table titled "Kunde" gives "Kunde 42" as long as it has no modification date.
    // The date is appended once set, and the name of the user only together with a date.
    QString details = QString("%1 %2").arg(RecordRegistry::Title(record.Info().Name())).arg(record.Id);
    if (record.Modified.IsSet())
        details += " · geändert am " + FormatDateTime(record.Modified);
    if (record.Modified.IsSet() && !record.ModifiedBy.isEmpty())
        details += " von " + record.ModifiedBy;
    return details;
}

} // namespace

EditorHeader::EditorHeader(const TableInfo& table)
    : m_title(ui::Named("editorTitle", new ElidedLabel)),
      m_details(ui::Named("editorDetails", new ElidedLabel)),
      m_state(ui::Named("editorState", ui::Caption())),
      m_readOnlyReason(ui::Named("editorReadOnlyReason", new Notice({}, theme::Tone::Info))),
      m_divider(ui::Divider()),
      m_actions(ui::Row{}.ToLayout())
{
    using namespace ui;
    m_title->setFont(theme::HeadingFont());
    m_details->setFont(theme::SmallFont());
    SetTextColor(m_details, theme::TextSecondary);

    m_readOnly = Row{IconLabel("lock", theme::TextSecondary, 14), Caption("Schreibgeschützt")}.Spacing(4).ToWidget();
    QPushButton* retry = Button("btnSaveAgain", "Erneut speichern", "save");
    // The signal carries the button, so that the receiver knows which widget the request came
    // from.
    OnClick(retry, this, [this, retry] { emit RetryRequested(retry); });
    m_readOnlyNote = Row{Grow(m_readOnlyReason)}.Margins(theme::Padding, 0, theme::Padding, theme::Gap).ToWidget();
    m_unsaved = Row{Grow(new Notice("Ihre Änderungen sind noch nicht gespeichert.", theme::Tone::Danger)), retry}
                    .Margins(theme::Padding, 0, theme::Padding, theme::Gap)
                    .ToWidget();
    ui::Column{Row{IconLabel(RecordRegistry::Icon(table.Name()), theme::Accent, 26),
                   Grow(ui::Column{m_title, m_details}.Spacing(1)), m_state, m_readOnly, m_actions}
                   .Spacing(12)
                   .Margins(theme::Padding, 12, theme::Padding, theme::Gap),
               m_readOnlyNote, m_unsaved, m_divider}
        .Spacing(0)
        .AttachTo(this);
    // The two notes are hidden as whole rows, so their margins vanish with them and leave no gap.
    for (QWidget* widget : {m_readOnly, m_readOnlyNote, m_unsaved, m_divider})
        widget->hide();

    m_confirmation.setSingleShot(true);
    m_confirmation.setInterval(std::chrono::seconds(2));
    connect(&m_confirmation, &QTimer::timeout, m_state, &QLabel::clear);
}

void EditorHeader::Show(const Table& record)
{
    const QString name = RecordRegistry::DisplayText(record);
    m_title->setText(name.isEmpty() ? "Ohne Namen" : name);
    m_details->setText(DetailsOf(record));
    // A save under way may still fail, but until it does, its progress is what holds.
    const bool saving = RecordSaver::IsSaving(record);
    m_unsaved->setVisible(RecordSaver::IsUnsaved(record) && !saving);
    ShowState(saving ? "Wird gespeichert …" : "", theme::TextSecondary);
}

void EditorHeader::ConfirmSaved()
{
    ShowState("Gespeichert", theme::Success);
    // This has to follow ShowState(), which stops the timer.
    m_confirmation.start();
}

void EditorHeader::ShowState(const QString& text, const QColor& color)
{
    // A confirmation may still be waiting to be cleared. If a save began one second after
    // "Gespeichert", the running timer would wipe out its progress text a second later.
    m_confirmation.stop();
    m_state->setText(text);
    ui::SetTextColor(m_state, color);
}

void EditorHeader::SetReadOnly(bool readOnly, const QString& reason)
{
    m_readOnly->setVisible(readOnly);
    // The reason is dropped once the record can be edited. A read-only record without a reason
    // shows just the lock, because the note's row appears only when it has a text.
    m_readOnlyReason->Show(readOnly ? reason : QString(), theme::Tone::Info);
    m_readOnlyNote->setVisible(!m_readOnlyReason->text().isEmpty());
}

void EditorHeader::SetDivided(bool divided)
{
    m_divider->setVisible(divided);
}

void EditorHeader::AddAction(QWidget* action)
{
    // Actions stand at the right end of the title row, in the order in which they are added.
    m_actions->addWidget(action);
}

} // namespace korvane
