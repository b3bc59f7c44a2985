#include "features/staff/GroupView.h"

#include "controls/editor/RelatedList.h"
#include "features/panels/AssignedForms.h"
#include "features/staff/AssignedDirectories.h"
#include "store/files/FileService.h"
#include "store/tables/staff/KorvaneEmployee.h"
#include "ui/Buttons.h"

namespace korvane {

GroupView::GroupView()
    : m_openForm(
          ui::OnClick(ui::IconButton("OpenForm", "launch", "Startformular öffnen"), this, &GroupView::OpenHomeForm))
{
    AddTab(
        "Stammdaten",
        Form{Section("Gruppe"), Field(&R::GroupName).Caption("Name"),
             Field(&R::ShortGroupName).Caption("Kurzname").Width(120),
             ChoiceField(&R::GroupType, {{"INTERNAL", "intern"}, {"PARTNER", "Partner"}, {"PROVIDER", "Dienstleister"}})
                 .Named("comboGroupType")
                 .Caption("Art")
                 .Width(200),
             CompanyBox(&R::CompanyId), Switch(&R::IsSubcontractor).Caption("Subunternehmer"),
             NotesField(&R::Description, 3).Caption("Beschreibung"), Section("Geräte und Server"),
             ShownField("BaseDirectory", "Serververzeichnis",
                        [](const Table& group) { return static_cast<const R&>(group).BaseDirectory; }),
             FileField(&R::HomeForm).Caption("Startformular").With(m_openForm),
             FolderField(&R::FileSyncDirectory).Caption("Abgleichsordner"),
             Switch(&R::AlowSync).Caption("Abgleich erlaubt"), Field(&R::SourceView).Caption("Quellansicht"),
             CustomRows()});
    AddTab("Dokumentverzeichnisse", new AssignedDirectories);
    AddTab("Formulare", new AssignedForms);
    AddTab("Mitarbeiter", new RelatedList(&KorvaneEmployee::GroupId, "GROUPVIEW.EMPLOYEEVIEW"));
}

void GroupView::OnShown()
{
    m_openForm->setEnabled(Current() && !Current()->HomeForm.isEmpty());
}

Handler GroupView::OpenHomeForm()
{
    if (const auto group = Current(); group && !group->HomeForm.isEmpty())
        co_await FileService::DownloadFileAndLaunch(group->HomeForm, {}, true);
}

} // namespace korvane
