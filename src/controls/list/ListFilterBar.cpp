/*
 * Collects search text, search column and filter conditions and hands them out as one ListRequest;
 * the record query itself is not run here. Initialize comes first, because it sets the table that
 * the fills and dialogs need. A new position in the choice only emits FilterChosen, and the filter
 * is read when LoadChosenFilter is called from outside. The shared state is m_filter:
 * LoadChosenFilter and SetAdHocFilter replace it, the condition boxes switch its items, and
 * Request copies it.
 */
#include "controls/list/ListFilterBar.h"

#include "controls/filters/FilterDialog.h"
#include "controls/filters/FilterFunctions.h"
#include "controls/filters/FilterVocabulary.h"
#include "controls/filters/StaticFilterDialog.h"
#include "controls/list/DefaultTemplates.h"
#include "core/Lang.h"
#include "store/tables/system/KorvaneFilterMaster.h"
#include "ui/Buttons.h"
#include "ui/Icons.h"
#include "ui/Inputs.h"
#include "ui/Labels.h"
#include "ui/Menus.h"

#include <QtWidgets>

namespace korvane {
namespace {

constexpr int ColumnChooserWidth = 104;
constexpr int PopupWidth = 220;

/// Lets the box give way in a narrow list, whatever its entries are.
QComboBox* NarrowComboBox(const QString& name, const QString& toolTip)
{
    QComboBox* box = ui::ComboBox(name);
    box->setToolTip(toolTip);
    box->setAccessibleName(toolTip);
    // Ignored makes the layout disregard the size hint, so a long entry cannot widen the bar; the
    // minimum width below keeps the box usable.
    box->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    box->setMinimumWidth(ColumnChooserWidth);
    box->setMaximumWidth(QWIDGETSIZE_MAX);
    // The opened list may be wider than the box, so entries stay readable in a narrow bar.
    box->view()->setMinimumWidth(PopupWidth);
    return box;
}

} // namespace

ListFilterBar::ListFilterBar()
{
    QWidget* searchRow = BuildSearchRow();
    QWidget* filterRow = BuildFilterRow();
    m_conditions = ui::Named("listViewFilter", ui::Column{}.Spacing(4).ToWidget());
    ui::Column{searchRow, filterRow, m_conditions}.Margins(theme::Gap).Spacing(6).AttachTo(this);
    m_conditions->hide();
}

QWidget* ListFilterBar::BuildSearchRow()
{
    m_search = ui::SearchField("autoSuggestBox");
    m_search->setMinimumWidth(ColumnChooserWidth);
    m_search->setMaximumWidth(QWIDGETSIZE_MAX);
    m_search->installEventFilter(this);
    m_columns = NarrowComboBox("comboFilterFields", "Spalte, in der gesucht wird");
    m_bound = ui::IconButton("boundSearchAndColumn", "push_pin", "Suche an die Spalte binden");
    m_bound->setCheckable(true);

    // Emptying the box takes the search back at once, whereas typed text waits for Enter.
    connect(m_search, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (text.isEmpty())
            emit SearchSubmitted();
    });
    QWidget* row = ui::Row{ui::Grow(m_search, 2), ui::Grow(m_columns), m_bound}.Spacing(6).ToWidget();
    // Stays hidden until SetBoundVisible shows it; Request reads its check state either way.
    m_bound->hide();
    return row;
}

QWidget* ListFilterBar::BuildFilterRow()
{
    m_choice = NarrowComboBox("FilterComboBox", "Gespeicherter Filter");
    // Until a list has been loaded no filter is chosen, and the box says what a load will choose.
    m_choice->setPlaceholderText(Lang::GetString("ungefiltert"));
    m_showConditions = ui::IconButton("btnShowFilterDetails", "rule", "Bedingungen anzeigen");
    m_showConditions->setCheckable(true);
    m_edit = ui::IconButton("btnFilter", "filter_alt", "Filter bearbeiten");
    m_new = ui::IconButton("btnNewFilter", "playlist_add", "Neuer Filter");

    // This also fires when code changes the index, which is why the refills below block the
    // signals of the box.
    connect(m_choice, &QComboBox::currentIndexChanged, this, &ListFilterBar::FilterChosen);
    connect(m_showConditions, &QToolButton::toggled, this, [this](bool shown) { m_conditions->setVisible(shown); });
    ui::OnClick(m_edit, this, [this] { OpenFilterDialog(true); });
    ui::AttachMenu(m_new, [this]() -> MenuEntries {
        return {{"menuNewSmartList", "Neuer Filter …", "filter_alt", [this] { OpenFilterDialog(false); }},
                {"menuNewStaticList", "Neue statische Liste …", "checklist", [this] { OpenStaticFilterDialog(); }}};
    });
    return ui::Row{ui::Grow(m_choice), ui::Space(4), m_showConditions, m_edit, m_new}.Spacing(2).ToWidget();
}

bool ListFilterBar::eventFilter(QObject*, QEvent* event)
{
    // Taken here, or Enter would go on to press the OK button of a dialog around the list.
    const int key = event->type() == QEvent::KeyPress ? static_cast<QKeyEvent*>(event)->key() : 0;
    if (key != Qt::Key_Return && key != Qt::Key_Enter)
        return false;
    emit SearchSubmitted();
    return true;
}

// The table must not be null, as its name is read for the stored filters.
Handler ListFilterBar::Initialize(const TableInfo* table)
{
    // Stores the new table and compares the old one. With the same table the columns are not
    // refilled, so the chosen search column survives.
    if (std::exchange(m_table, table) != table)
        FillColumns();
    co_await FillFilter();
}

void ListFilterBar::FillColumns()
{
    m_columns->clear();
    // This entry carries no column name; the ones after it have theirs as item data.
    m_columns->addItem("überall");
    for (const Column* column : DisplayProperties(*m_table))
        m_columns->addItem(column->Caption(), column->name);
}

Handler ListFilterBar::FillFilter()
{
    co_await m_choiceLoad.Begin();
    const auto filters = co_await FilterFunctions::GetMasterList(m_table->Name());
    // Placed after the last co_await, so the box is muted only for the refill. Otherwise clearing
    // it, adding the first entry and resetting the index could each emit FilterChosen.
    const QSignalBlocker silent(m_choice);
    m_choice->clear();
    m_choice->addItem(Lang::GetString("ungefiltert"), 0);
    for (const auto& filter : filters)
        m_choice->addItem(filter->Name, filter->Id);
    // Adding the first entry to an empty combo box selects it; this takes that back.
    m_choice->setCurrentIndex(-1);
}

int ListFilterBar::Position() const
{
    return m_choice->currentIndex();
}

int ListFilterBar::PositionCount() const
{
    return m_choice->count();
}

int ListFilterBar::PositionOf(int filterId) const
{
    // The unfiltered entry has the id 0, which is deliberately not looked up; findData also gives
    // -1 for an unknown id.
    return filterId > 0 ? m_choice->findData(filterId) : -1;
}

void ListFilterBar::SetPosition(int position)
{
    m_choice->setCurrentIndex(position);
}

Handler ListFilterBar::LoadChosenFilter()
{
    co_await m_filterLoad.Begin();
    if (Position() < 0) {
        // Falling back to unfiltered is part of this load, so it must not emit FilterChosen and
        // ask for another one.
        const QSignalBlocker silent(m_choice);
        SetPosition(0);
    }
    const int filterId = m_choice->currentData().toInt();
    // Stays empty for the unfiltered entry, which thereby clears the conditions.
    FilterObject filter;
    if (filterId > 0)
        filter = co_await FilterFunctions::GetFilterObjectById(filterId);
    // Replaced only once the read is complete; until then Request goes on with the previous
    // filter.
    m_filter = std::move(filter);
    ShowConditions();
}

void ListFilterBar::SetAdHocFilter(FilterObject filter)
{
    // A stored filter still being read must not replace the ad-hoc one when it arrives.
    m_filterLoad.Cancel();
    m_filter = std::move(filter);
    {
        // Listeners get the one ConditionsChanged below and no FilterChosen, which would stand for
        // a choice of a stored filter.
        const QSignalBlocker silent(m_choice);
        m_choice->setPlaceholderText("eigener Filter");
        SetPosition(-1);
    }
    ShowConditions();
    emit ConditionsChanged();
}

ListRequest ListFilterBar::Request() const
{
    // The first property, usually the id, searches all columns like the entry before it.
    const QString column = m_columns->currentIndex() > 1 ? m_columns->currentData().toString() : QString();
    ListRequest request{m_filter, m_search->text(), column, m_bound->isChecked()};
    // Works on the copy in the request. With three conditions and one switched off, the request
    // holds two while the bar still shows three boxes.
    std::erase_if(request.filter.FilterItems, [](const FilterItem& item) { return !item.isActive; });
    return request;
}

void ListFilterBar::SetEditorVisible(bool visible)
{
    m_edit->setVisible(visible);
    m_new->setVisible(visible);
}

void ListFilterBar::SetBoundVisible(bool visible)
{
    m_bound->setVisible(visible);
}

void ListFilterBar::ShowConditions()
{
    QLayout* layout = m_conditions->layout();
    ui::ClearLayout(layout);
    const size_t count = m_filter.FilterItems.size();
    // With a single condition it makes no difference whether all or any must hold, so the caption
    // is left out.
    if (count != 1)
        layout->addWidget(ui::Caption(count == 0 ? "Keine Bedingungen" : filters::ModeCaption(m_filter.IsOrFilter)));
    for (size_t i = 0; i < count; ++i) {
        QString text = filters::Describe(m_filter.FilterItems[i]);
        QCheckBox* box = ui::CheckBox(QString("checkBoxItemEnabled%1").arg(i));
        // Set before the replacement below, which changes the text in place.
        box->setToolTip(text);
        // Qt reads a single ampersand in a box text as a shortcut mark; doubled, it is shown as
        // one.
        box->setText(text.replace(u'&', "&&"));
        box->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        box->setChecked(m_filter.FilterItems[i].isActive);
        // The index stays right because each replacement of m_filter is followed by
        // ShowConditions, which builds new boxes.
        connect(box, &QCheckBox::clicked, this, [this, i](bool active) {
            m_filter.FilterItems.at(i).isActive = active;
            emit ConditionsChanged();
        });
        layout->addWidget(box);
    }
}

Handler ListFilterBar::OpenFilterDialog(bool forCurrentFilter)
{
    if (!m_table)
        co_return;
    auto* dialog = new FilterDialog(*m_table);
    // A stored filter is opened by its id; unfiltered and ad-hoc states have none to read, so the
    // dialog gets the current conditions.
    if (forCurrentFilter && Position() > 0)
        dialog->GetFilterObjectById(m_choice->currentData().toInt());
    else if (forCurrentFilter)
        dialog->SetFilterObject(m_filter);

    const auto outcome = co_await dialog->ShowAsync();
    if (!outcome)
        co_return;
    if (outcome->Result == FilterResult::Use) {
        // The refill comes before SetAdHocFilter, which then sets the placeholder and the final
        // state of the choice.
        if (outcome->DefinitionsChanged)
            co_await FillFilter();
        SetAdHocFilter(outcome->Filter);
    } else {
        const bool saved = outcome->Result == FilterResult::SaveAndUse;
        // The current id is read before the refill empties the box.
        co_await OfferAndChoose(saved ? outcome->Filter.Id : m_choice->currentData().toInt());
    }
}

Handler ListFilterBar::OpenStaticFilterDialog()
{
    if (!m_table)
        co_return;
    if (const auto filterId = co_await (new StaticFilterDialog(*m_table))->ShowAsync())
        co_await OfferAndChoose(*filterId);
}

Handler ListFilterBar::OfferAndChoose(int filterId)
{
    co_await FillFilter();
    // An id that is no longer offered ends at position 0, unfiltered. As the refill has left the
    // position at -1, even choosing the same filter again is a change and emits FilterChosen, so
    // edited conditions can be read anew.
    SetPosition(std::max(0, PositionOf(filterId)));
}

} // namespace korvane
