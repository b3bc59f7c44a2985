/*
 * Shows two pages in one dialog, the record list and the editor for its templates, with a
 * checkable side button switching between them. The state of that button also decides what OK
 * means: accepting the current record or saving the templates. A successful save returns to the
 * list and loads both pages anew.
 */
#include "controls/pickers/SelectionListDialog.h"

#include "controls/list/ListView4Selection.h"
#include "controls/list/TemplateTexts.h"
#include "core/Error.h"
#include "ui/Buttons.h"

#include <QPushButton>
#include <QStackedWidget>

namespace korvane {

SelectionListDialog::SelectionListDialog(const TableInfo& table, const QString& controlName, bool multiSelect)
    : ResultDialog(multiSelect ? "Datensätze auswählen" : "Datensatz auswählen"),
      m_table(table),
      m_controlName(controlName),
      m_list(new ListView4Selection("dataList")),
      m_templates(new TemplateTexts(false)),
      m_views(new QStackedWidget)
{
    m_list->SetTopCaptionVisible(false);
    m_list->SetMultiSelect(multiSelect);
    // The order fixes the page numbers that ShowTemplates uses: 0 for the list, 1 for the
    // templates.
    m_views->addWidget(ui::Card(m_list, 0));
    m_views->addWidget(m_templates);
    SetBody(ui::Grow(m_views));
    SetPreferredSize(680, 660);

    m_setting = AddSideButton(ui::QuietButton("btnSetting", "Vorlagen", "tune"));
    m_setting->setCheckable(true);
    AddButton(ui::OnClick(ui::Button("btnNoRecord", "Kein Datensatz"), this, [this] { Accept({}); }));
    m_ok = AddOkButton();
    AddCancelButton();

    connect(m_setting, &QPushButton::toggled, this, &SelectionListDialog::ShowTemplates);
    connect(m_list->View(), &RecordListView::SelectionUpdated, this, &SelectionListDialog::EnableOk);
    connect(m_list, &ListView4Selection::ItemDoubleTapped, this, &SelectionListDialog::OnOk);
    // Needs m_setting and m_ok, so it comes after both are made. Initialize then runs on after the
    // constructor has returned.
    EnableOk();
    Initialize();
}

Handler SelectionListDialog::Initialize()
{
    co_await m_list->InitializeWithDataObject(&m_table, m_controlName);
    m_list->SetFilterIndex(0);
    co_await m_templates->Load(m_controlName);
}

void SelectionListDialog::ShowTemplates(bool shown)
{
    m_views->setCurrentIndex(shown ? 1 : 0);
    m_setting->setText(shown ? "Zurück zur Liste" : "Vorlagen");
    m_ok->setText(shown ? "Speichern" : "OK");
    EnableOk();
}

void SelectionListDialog::EnableOk()
{
    // Saving templates needs no current record; accepting does.
    m_ok->setEnabled(m_setting->isChecked() || m_list->View()->Current());
}

void SelectionListDialog::OnOk()
{
    // A double tap comes here without passing the OK button, so the current record is checked
    // again.
    if (m_setting->isChecked())
        SaveTemplates();
    else if (const TablePtr current = m_list->View()->Current())
        Accept({current->Id, m_list->SelectedIds()});
}

Handler SelectionListDialog::SaveTemplates()
{
    SetBusy(true);
    // Ends the busy state on success and failure alike, but not once the dialog has died.
    const OnExit done(this, [this] { SetBusy(false); });
    try {
        co_await m_templates->Save();
        ShowError({});
        // Emits toggled, so ShowTemplates brings back the list and the button texts.
        m_setting->setChecked(false);
        // Not awaited: a failure in reloading is reported by Handler itself and not by the catch
        // below.
        Initialize();
    } catch (const Error& error) {
        ShowError(MessageOf(error));
    }
}

} // namespace korvane
