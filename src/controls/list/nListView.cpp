/*
 * Adds two buttons to a titled list and turns clicks and selection into signals for the host; no
 * record is added or removed here. The remove button passes the current record on and is enabled
 * only while there is one.
 */
#include "controls/list/nListView.h"

#include "ui/Buttons.h"

#include <QPushButton>

namespace korvane {

// Delegates so that the one new view reaches both TitledList and m_view.
nListView::nListView(const QString& name) : nListView(name, new RecordListView("listViewData")) {}

nListView::nListView(const QString& name, RecordListView* view)
    : TitledList(name, view),
      m_view(view),
      m_add(ui::Button("btnAdd", "Hinzufügen", "add")),
      m_remove(ui::Button("btnRemove", "Entfernen", "remove"))
{
    AddButton(m_add);
    AddButton(m_remove);
    m_remove->setEnabled(false);

    connect(m_add, &QAbstractButton::clicked, this, &nListView::AddRecord);
    ui::OnClick(m_remove, this, [this] { emit RemoveRecord(m_view->Current()); });
    // SelectionUpdated also comes when code changes the selection, which the button has to follow.
    // SelectionChanged below reports only the user's own changes.
    connect(view, &RecordListView::SelectionUpdated, this, [this] { m_remove->setEnabled(bool(m_view->Current())); });
    connect(view, &RecordListView::CurrentChanged, this, [this] {
        // When the user clears the selection nothing is emitted, as there is no id to report.
        if (const TablePtr current = m_view->Current())
            emit SelectionChanged(current->Id);
    });
}

Handler nListView::AddTemplates(const TableInfo& table, QString definitionName)
{
    return UseTemplates(definitionName, DefaultTemplates::ForTable(table));
}

Handler nListView::AddTemplates(QString definitionName, DefaultTemplates defaults)
{
    return UseTemplates(definitionName, std::move(defaults));
}

void nListView::SetAddButtonVisible(bool visible)
{
    m_add->setVisible(visible);
}

void nListView::SetRemoveButtonVisible(bool visible)
{
    m_remove->setVisible(visible);
}

} // namespace korvane
