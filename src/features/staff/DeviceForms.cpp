/*
 * Lists the stored forms of one employee's device, narrowed by a row of radio buttons. The Folders
 * table drives everything: it creates the buttons, supplies the filter in Load and translates
 * stored names for the list. Choosing a button triggers a reload, which reads the rows again with
 * the new filter.
 */
#include "features/staff/DeviceForms.h"

#include "core/Format.h"
#include "store/tables/forms/KorvaneClientForms.h"
#include "ui/Layout.h"

#include <QButtonGroup>
#include <QDateTime>
#include <QRadioButton>

namespace korvane {

namespace {

struct Folder
{
    const char* button;
    const char* name; ///< As the devices store it; empty for all.
    const char* caption;
};

// The first entry has an empty name and stands for no filter; the constructor and Load recognise
// it by that, not by its position.
constexpr Folder Folders[] = {{"checkAll", "", "Alle"},
                              {"checkOrders", "Orders", "Aufträge"},
                              {"checkDraft", "Draft", "Entwürfe"},
                              {"checkOut", "Out", "Ausgang"},
                              {"checkSend", "Send", "Gesendet"}};

// "Out" becomes "Ausgang"; a name that is not in the table is shown as stored, so no row loses its
// folder.
QString FolderCaption(const QString& name)
{
    for (const Folder& folder : Folders) {
        if (name == folder.name)
            return folder.caption;
    }
    return name;
}

} // namespace

DeviceForms::DeviceForms() : m_folders(new QButtonGroup(this))
{
    using Form = KorvaneClientFormsPtr;
    m_list = new ValueTable<Form>(
        "listViewFormBackup",
        {{"Formular", [](const Form& form) { return form->FormName; }, 180},
         {"Titel",
          [](const Form& form) {
              QStringList titles{form->Title1, form->Title2, form->Title3, form->Title4};
              // In Qt a null string equals an empty one, so this drops blank titles too: "A", "",
              // "B", "" gives "A · B".
              titles.removeAll(QString());
              return titles.join(" · ");
          }},
         {"Ordner", [](const Form& form) { return FolderCaption(form->FolderName); }, 100},
         {"Geändert", [](const Form& form) { return FormatDateTime(form->ClientModified); }, 130, Qt::AlignLeft,
          [](const Form& form) {
              // A real date and time beside the formatted text, since text would not compare in
              // order of time.
              return QVariant::fromValue(QDateTime(form->ClientModified.ToQDate(), form->ClientModified.ToQTime()));
          }}});
    m_list->SetEmptyText("smartphone", "Keine Formulare auf dem Gerät", "Das Gerät hat in diesem Ordner nichts.");

    ui::Row folders{};
    for (const Folder& folder : Folders) {
        auto* button = new QRadioButton(folder.caption);
        button->setObjectName(folder.button);
        // Ticks "Alle" before the signal is connected, so building the panel starts no reload.
        button->setChecked(*folder.name == 0);
        m_folders->addButton(button);
        folders.Add(button);
    }
    folders.Add(ui::Stretch());
    // Changing the choice toggles two buttons, one off and one on; reacting to the ticked one
    // alone gives one reload.
    connect(m_folders, &QButtonGroup::buttonToggled, this, [this](QAbstractButton*, bool checked) {
        if (checked)
            Reload();
    });
    ui::Column{folders, ui::Grow(m_list)}.AttachTo(this);
}

Handler DeviceForms::Load(TablePtr record)
{
    using Form = KorvaneClientForms;
    FilterDef filter = Where(&Form::EmployeeId, record->Id);
    for (const Folder& folder : Folders) {
        // The button is matched by object name, so these names must stay unique within Folders.
        if (*folder.name && m_folders->checkedButton()->objectName() == folder.button)
            filter.And(&Form::FolderName, QString(folder.name));
    }
    m_list->SetRows(co_await Table::Select<Form>(filter));
}

void DeviceForms::Clear()
{
    m_list->SetRows({});
}

} // namespace korvane
