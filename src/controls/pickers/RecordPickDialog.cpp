/*
 * Offers a list of records to pick from, filled by a query that the caller supplies. Depending on
 * the search mode, Run is called once by the constructor, on each change of the text, or on Enter
 * in the search box. Run passes the text to the query, shows the rows and emits RowsShown;
 * activating a row then leads to OnOk, which accepts the current record.
 */
#include "controls/pickers/RecordPickDialog.h"

#include "ui/EmptyState.h"
#include "ui/Inputs.h"
#include "ui/StateOverlay.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

namespace korvane {

RecordPickDialog::RecordPickDialog(const QString& title, const DefaultTemplates& templates, Search search, Query query)
    : ResultDialog(title),
      m_search(search),
      m_query(std::move(query)),
      m_text(ui::SearchField("searchText")),
      m_list(new RecordListView("listview")),
      m_panes(ui::Row{ui::Grow(ui::Column{m_text, ui::Grow(m_list)})}.Spacing(theme::Padding).ToLayout())
{
    SetBody(ui::Grow(m_panes));
    SetPreferredSize(search == Search::None ? 480 : 680, 540);
    QPushButton* ok = AddOkButton();
    AddCancelButton("Abbrechen", "btnCancel");
    ok->setEnabled(false);
    m_text->setVisible(search != Search::None);
    m_text->installEventFilter(this);
    m_list->SetTemplates(templates);

    // Follows SelectionUpdated and not CurrentChanged, because code can change the selection too.
    connect(m_list, &RecordListView::SelectionUpdated, this, [this, ok] { ok->setEnabled(bool(m_list->Current())); });
    connect(m_list, &RecordListView::RowActivated, this, &RecordPickDialog::OnOk);
    if (search == Search::None) {
        Run({});
        return;
    }
    const bool asTyped = search == Search::AsTyped;
    m_list->State()->SetEmptyText("search", "Geben Sie einen Suchbegriff ein",
                                  asTyped ? QString() : "Die Eingabetaste startet die Suche.");
    // No query has run yet, so the prompt has to be brought up explicitly.
    m_list->State()->SetEmpty(true);
    if (asTyped)
        connect(m_text, &QLineEdit::textChanged, this, &RecordPickDialog::Run);
}

void RecordPickDialog::AddDetails(QWidget* details)
{
    m_panes->addWidget(details, 1);
}

Handler RecordPickDialog::Run(QString text)
{
    co_await m_load.Begin();
    const BusyScope busy(m_list->State());
    const Records<Table> records = co_await m_query(text);
    // Replaced only after a query has returned, so the prompt stays until then. Blank input gets
    // no hint, as there is no term to name in it.
    if (m_search != Search::None)
        m_list->State()->SetEmptyText(NothingFound::Icon, NothingFound::Text,
                                      text.trimmed().isEmpty() ? QString() : NothingFound::Hint(text.trimmed()));
    m_list->SetRecords(records);
    // Emitted once the rows are in the list, so that listeners can read and select them.
    emit RowsShown();
}

void RecordPickDialog::OnOk()
{
    if (const TablePtr current = m_list->Current())
        Accept(current);
}

void RecordPickDialog::OnEnter()
{
    // In OnSubmit mode Enter in the search box starts a search instead of confirming, and does
    // nothing while the box is empty.
    if (m_search != Search::OnSubmit || !m_text->hasFocus())
        ResultDialog::OnEnter();
    else if (!m_text->text().isEmpty())
        Run(m_text->text());
}

/// The down arrow leads from the search box to the first hit.
bool RecordPickDialog::eventFilter(QObject* watched, QEvent* event)
{
    const bool isDown = event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Down;
    // An empty list has no row 0 to go to, so the key is left to the base class.
    if (!isDown || watched != m_text || m_list->Items().empty())
        return ResultDialog::eventFilter(watched, event);
    m_list->setFocus();
    m_list->selectionModel()->setCurrentIndex(m_list->model()->index(0, 0), QItemSelectionModel::ClearAndSelect);
    return true;
}

} // namespace korvane
