#pragma once

#include "controls/editor/Fields.h"
#include "controls/editor/RecordPanel.h"
#include "controls/editor/RecordSaver.h"

class QStackedLayout;
class QTabWidget;

namespace korvane {

class EditorHeader;

/// Shows one record on tabs and saves every change as its input is left. An editor derives from EditorOf and declares
/// its tabs in its constructor:
///
///     using R = KorvaneServiceRegion;
///     AddTab("Stammdaten", Form{Field(&R::Name), CompanyBox(&R::CompanyId), CustomRows()});
///
/// The role's column rights are applied before anything is shown. Whoever changes the record in code calls its
/// NotifyPropertyChanged, and the inputs follow.
class RecordEditor : public QWidget
{
    Q_OBJECT

public:
    explicit RecordEditor(const TableInfo& table);
    ~RecordEditor() override;

    const TableInfo& Info() const { return m_table; }
    /// Null while nothing is bound.
    const TablePtr& Record() const { return m_record; }

    /// Saves what is being typed into the record it was typed for, then shows the new one. The editor works on this
    /// very object.
    void SetDataContext(TablePtr record);
    /// Unbinds, and returns to the first tab.
    void ClearView();
    /// Commits what is being typed and saves. True when the record is stored as it stands; a failure has been reported.
    /// A page awaits it when it is left.
    Task<bool> UpdateRecord(bool saveNow = false);

    /// Only `UpdateRecord(true)` saves. Set it before binding.
    void SetSaveExplicit(bool saveExplicit) { m_saveExplicit = saveExplicit; }
    bool SaveExplicit() const { return m_saveExplicit; }
    /// For the cancel button of a host that saves explicitly: the record gets back the values it was bound with.
    void DiscardChanges();
    /// False gives a view whose tabs can be looked at, but not changed; the header says so, and why if `reason` tells.
    void SetControlsEnabled(bool enabled, const QString& reason = {});
    /// For a tab whose content stores its own rows, which a read-only record does not keep from change.
    void SetTabEnabled(int index, bool enabled);
    bool ControlsEnabled() const { return m_controlsEnabled; }

    /// Fields and panels anywhere in the content follow the record. Returns the tab's index.
    int AddTab(const QString& title, const ui::Item& content);
    QTabWidget* Tabs() const { return m_tabs; }
    void SetPivotIndex(int index);
    /// Lets all panels read their rows again, as after a visit to another page.
    void ReloadPanels();

    /// How editors that ask for dashboard tabs get them; it is set once, where the editors are registered.
    static void SetDashboardProvider(std::function<void(RecordEditor*)> addTabs);

signals:
    /// A save has been accepted. The saved record's own signals have told of it already.
    void RefreshCurrent();
    /// Another record, or none, is bound.
    void RecordChanged();
    /// A save was refused and the record read back as the server has it.
    void RecordReread();

protected:
    /// Puts a button or a field's input beside the record's name.
    void AddAction(QWidget* action);
    /// Replaces the plain save by an operation, which must not refer to the editor.
    void SaveWith(RecordSaver::Rule rule) { m_rule = std::move(rule); }
    /// Administrators may rename the captions for their company, by a right click.
    void AllowCaptionEditing() { m_captionsEditable = true; }
    /// The table's dashboards follow the declared tabs.
    void AddDashboardTabs() { m_wantsDashboards = true; }

    /// Runs before the comparison copy is taken, also of a row read back after a refused save: what it changes does
    /// not count as an edit.
    virtual void Prepare(Table&) {}
    /// Runs whenever the inputs have been filled or edited: the place to enable what depends on the values.
    virtual void OnShown() {}

    void hideEvent(QHideEvent* event) override;

private:
    void Adopt(QWidget* content);
    void FinishDeclaration();
    Handler Present();
    void ShowValues();
    void Commit();
    void OnEdited();
    Handler WatchSave(Task<bool> saved);

    const TableInfo& m_table;
    TablePtr m_record;
    TablePtr m_asBound;
    RecordSaver::Rule m_rule;
    QMetaObject::Connection m_recordWatch;
    LatestLoad m_presentation;

    EditorHeader* m_header;
    QTabWidget* m_tabs;
    QStackedLayout* m_stack;
    QList<QPointer<QWidget>> m_contents;
    QList<QPointer<FieldBinding>> m_bindings;
    QList<QPointer<RecordPanel>> m_panels;

    bool m_saveExplicit = false;
    bool m_controlsEnabled = true;
    bool m_captionsEditable = false;
    bool m_wantsDashboards = false;
    bool m_presented = false;
};

/// The editor of one record class.
template <class Edited>
class EditorOf : public RecordEditor
{
public:
    using R = Edited;

    EditorOf() : RecordEditor(R::StaticInfo()) {}
    std::shared_ptr<R> Current() const { return std::static_pointer_cast<R>(Record()); }
};

} // namespace korvane
