/*
 * Binds one record to the fields and panels on its tabs, saves edits through RecordSaver and shows
 * the outcome. AddTab and AddAction pass their content to Adopt, which collects its bindings and
 * panels. SetDataContext commits to the old record, swaps in the new one and starts Present, which
 * fills the inputs once the column rights are loaded. Later edits and record signals lead to
 * ShowValues, and WatchSave follows a save to its result.
 */
#include "controls/editor/RecordEditor.h"

#include "controls/editor/CustomFields.h"
#include "controls/editor/CustomizeHelper.h"
#include "controls/editor/EditorHeader.h"
#include "controls/editor/FieldRights.h"
#include "controls/editor/RecordRegistry.h"
#include "store/RecordSignals.h"
#include "ui/Buttons.h"
#include "ui/CommandRefusal.h"
#include "ui/EmptyState.h"
#include "ui/TypedInput.h"

#include <QStackedLayout>
#include <QTabBar>
#include <QTabWidget>

namespace korvane {

namespace {

// The values are page indexes of m_stack and must match the order in which the constructor adds
// the two pages.
enum Face { NothingBound, Bound };

std::function<void(RecordEditor*)> dashboardProvider;

/// The outermost panels: what lies inside a panel or another editor is that one's business.
QList<RecordPanel*> PanelsBelow(const QWidget* root)
{
    QList<RecordPanel*> panels;
    for (QWidget* child : root->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (auto* panel = qobject_cast<RecordPanel*>(child))
            panels << panel;
        else if (!qobject_cast<RecordEditor*>(child))
            panels << PanelsBelow(child);
    }
    return panels;
}

Task<bool> Finished(bool outcome)
{
    co_return outcome;
}

} // namespace

RecordEditor::RecordEditor(const TableInfo& table)
    : m_table(table), m_header(new EditorHeader(table)), m_tabs(ui::Tabs("flieView")), m_stack(new QStackedLayout(this))
{
    m_tabs->setTabBarAutoHide(true);
    m_stack->addWidget(new EmptyState(RecordRegistry::Icon(table.Name()), "Kein Datensatz ausgewählt",
                                      "Wählen Sie einen Eintrag in der Liste aus."));
    m_stack->addWidget(ui::Column{m_header, ui::Grow(m_tabs)}.Spacing(0).ToWidget());
    // An editor that saves only on command takes every input first, and says beside the command which one refused.
    connect(m_header, &EditorHeader::RetryRequested, this, [this](QAbstractButton* command) {
        if (!m_saveExplicit || ui::FinishTyped(this, command))
            Detach(UpdateRecord(true));
    });
}

RecordEditor::~RecordEditor()
{
    // The derived editor has gone already, so nobody may be called back.
    disconnect();
    disconnect(m_recordWatch);
    for (FieldBinding* binding : m_bindings) {
        if (binding)
            binding->disconnect();
    }
    if (!m_record || m_saveExplicit)
        return;
    // The copy tells whether the last commit changed anything, so a save starts only for input
    // that was still open. It is detached and runs on without the editor, which is why a rule must
    // not refer to it.
    const TablePtr before = m_record->Clone();
    FieldBinding::CommitAll(this);
    if (!m_record->Equals(*before))
        Detach(RecordSaver::Save(m_record, m_rule));
}

int RecordEditor::AddTab(const QString& title, const ui::Item& content)
{
    QScrollArea* page = ui::Scrolled(qobject_cast<RecordPanel*>(content.widget) ? ui::Grow(content) : content);
    // A tab bar takes a single "&" as a shortcut mark, so "A & B" is passed as "A && B" to show as
    // written.
    const int index = m_tabs->addTab(page, QString(title).replace('&', "&&"));
    Adopt(page->widget());
    return index;
}

void RecordEditor::AddAction(QWidget* action)
{
    QWidget* holder = ui::Row{action}.ToWidget();
    m_header->AddAction(holder);
    Adopt(holder);
}

void RecordEditor::Adopt(QWidget* content)
{
    m_contents << content;
    content->setEnabled(m_controlsEnabled);
    for (CustomFields* fields : content->findChildren<CustomFields*>())
        fields->Initialize(m_table.Create()->customFields);

    for (FieldBinding* binding : FieldBinding::Below(content)) {
        m_bindings << binding;
        binding->OnSaveDue(this, &RecordEditor::OnEdited);
        // Content added after the first presentation, such as dashboard tabs, gets its rights and
        // record here. Earlier content gets them from FinishDeclaration and Present.
        if (m_presented) {
            FieldRights::Apply(m_table, binding);
            binding->Bind(m_record);
        }
    }
    for (RecordPanel* panel : PanelsBelow(content)) {
        m_panels << panel;
        connect(panel, &RecordPanel::RecordEdited, this, &RecordEditor::OnEdited);
        panel->SetRecord(m_record);
    }
}

void RecordEditor::SetDashboardProvider(std::function<void(RecordEditor*)> addTabs)
{
    dashboardProvider = std::move(addTabs);
}

void RecordEditor::SetDataContext(TablePtr record)
{
    m_bindings.removeAll(nullptr);
    m_panels.removeAll(nullptr);
    // m_record is still the old record here and during Commit, so a save that these steps set off
    // goes to the record the text was typed for.
    if (record != m_record) {
        for (FieldBinding* binding : m_bindings)
            binding->Bind(nullptr);
    }
    Commit();
    disconnect(m_recordWatch);

    // Binding the same record again with open changes keeps the old copy. If "A" was edited to
    // "B", a new copy would make "B" the value that DiscardChanges restores.
    const bool awaitsOk = m_asBound && record == m_record && m_record->HasChanges();
    m_record = std::move(record);
    if (m_record) {
        Prepare(*m_record);
        // A new comparison copy would pass edits off as stored that are not.
        if (!awaitsOk && !RecordSaver::IsSaving(*m_record) && !RecordSaver::IsUnsaved(*m_record))
            m_record->ShallowCopy();
        m_recordWatch = connect(m_record->Signals(), &RecordSignals::PropertyChanged, this, &RecordEditor::ShowValues);
    }
    if (!awaitsOk)
        m_asBound = m_record && m_saveExplicit ? m_record->Clone() : nullptr;
    for (RecordPanel* panel : m_panels)
        panel->SetRecord(m_record);
    // Present may still be waiting when RecordChanged is emitted, so a listener cannot count on
    // filled inputs.
    Present();
    emit RecordChanged();
}

Handler RecordEditor::Present()
{
    co_await m_presentation.Begin();
    // m_record is read after the wait, so what is shown is the record bound by now, not the one
    // bound when the call began.
    if (!m_record) {
        m_stack->setCurrentIndex(NothingBound);
        co_return;
    }
    // The rights are loaded before the first record is shown; until then the stack stays on its
    // empty page.
    if (!m_presented) {
        co_await FieldRights::Load();
        FinishDeclaration();
    }
    for (FieldBinding* binding : m_bindings)
        binding->Bind(m_record);
    ShowValues();
    m_stack->setCurrentIndex(Bound);
}

void RecordEditor::FinishDeclaration()
{
    // Set before the dashboard provider runs, so that Adopt gives the tabs it adds their rights
    // and record at once.
    m_presented = true;
    for (FieldBinding* binding : m_bindings)
        FieldRights::Apply(m_table, binding);
    if (m_captionsEditable)
        new CustomizeHelper(m_tabs, m_table);
    if (m_wantsDashboards && dashboardProvider)
        dashboardProvider(this);
    m_header->SetDivided(m_tabs->count() < 2 && !m_wantsDashboards);
}

void RecordEditor::ShowValues()
{
    if (!m_record || !m_presented)
        return;
    // The pointers become null when content is destroyed, hence the check before each use.
    for (FieldBinding* binding : m_bindings) {
        if (binding)
            binding->Refresh();
    }
    m_header->Show(*m_record);
    OnShown();
}

void RecordEditor::ClearView()
{
    SetDataContext(nullptr);
    SetPivotIndex(0);
}

void RecordEditor::Commit()
{
    for (FieldBinding* binding : m_bindings) {
        if (binding)
            binding->Commit();
    }
    for (RecordPanel* panel : m_panels) {
        if (panel)
            panel->Commit();
    }
}

void RecordEditor::OnEdited()
{
    // With explicit saving an edit stays in the record, and only the display follows.
    if (m_record && !m_saveExplicit)
        WatchSave(RecordSaver::Save(m_record, m_rule));
    ShowValues();
}

Task<bool> RecordEditor::UpdateRecord(bool saveNow)
{
    Commit();
    if (m_saveExplicit && !saveNow)
        return Finished(false);
    // An explicit save takes what every input shows; one that refuses its text stops it, and nothing is written.
    if (QWidget* refused = m_saveExplicit ? TypedInput::FirstRefusing(this) : nullptr) {
        ui::SayRefused(nullptr, refused);
        return Finished(false);
    }
    // A save under way does not count as stored yet, so even an unchanged record then goes on to
    // RecordSaver, and the caller awaits its outcome.
    if (!m_record || (!m_record->HasChanges() && !RecordSaver::IsSaving(*m_record)))
        return Finished(true);
    const Task<bool> saved = RecordSaver::Save(m_record, m_rule);
    WatchSave(saved);
    ShowValues();
    return saved;
}

Handler RecordEditor::WatchSave(Task<bool> saved)
{
    // Another record may be bound during the wait. The view is then left alone, and only the
    // signals tell of the outcome.
    const TablePtr record = m_record;
    const bool accepted = co_await saved;
    // A refused record that is no longer marked unsaved has been read back; one still unsaved
    // keeps its edits, and nothing is emitted.
    const bool reread = !accepted && !RecordSaver::IsUnsaved(*record);
    if (reread && record == m_record) {
        // The row read back is prepared as a bound one is, and what Prepare changes in it is again no edit.
        Prepare(*record);
        // While a further save runs, a new comparison copy would make its edits look stored.
        if (!RecordSaver::IsSaving(*record))
            record->ShallowCopy();
    }
    // Once nothing is open, the state to cancel to moves forward, so DiscardChanges does not go
    // back behind a stored save.
    if (record == m_record && m_asBound && !record->HasChanges())
        m_asBound = record->Clone();
    if (accepted) {
        if (record == m_record)
            m_header->ConfirmSaved();
        emit RefreshCurrent();
    } else if (reread) {
        if (record == m_record) {
            ShowValues();
            ReloadPanels();
        }
        emit RecordReread();
    }
}

void RecordEditor::DiscardChanges()
{
    // The copy exists only while a record is bound with explicit saving, so m_record is not null
    // below.
    if (!m_asBound)
        return;
    for (FieldBinding* binding : m_bindings) {
        if (binding)
            binding->Revert();
    }
    m_record->Assign(*m_asBound);
    // The new comparison copy makes the restored values count as unchanged before the notification
    // refreshes the inputs through ShowValues.
    m_record->ShallowCopy();
    m_record->NotifyPropertyChanged();
}

void RecordEditor::SetControlsEnabled(bool enabled, const QString& reason)
{
    // Committed first, so that text still being typed reaches the record before its input is
    // disabled.
    Commit();
    m_controlsEnabled = enabled;
    m_header->SetReadOnly(!enabled, reason);
    for (QWidget* content : m_contents) {
        if (content)
            content->setEnabled(enabled);
    }
}

void RecordEditor::SetTabEnabled(int index, bool enabled)
{
    // The content is disabled rather than the scroll area, so the tab can still be scrolled. An
    // index without a page does nothing. SetControlsEnabled sets the same widget, so a later call
    // to it overrides this one.
    if (const auto* page = qobject_cast<QScrollArea*>(m_tabs->widget(index)))
        page->widget()->setEnabled(enabled);
}

void RecordEditor::SetPivotIndex(int index)
{
    m_tabs->setCurrentIndex(index);
}

void RecordEditor::ReloadPanels()
{
    for (RecordPanel* panel : m_panels) {
        if (panel)
            panel->Reload();
    }
}

void RecordEditor::hideEvent(QHideEvent* event)
{
    // Leaving the page or closing the window may hide an input in mid-typing; its text is taken
    // over here.
    Commit();
    QWidget::hideEvent(event);
}

} // namespace korvane
