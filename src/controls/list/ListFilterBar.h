#pragma once

#include "controls/list/ListRequest.h"
#include "core/Handler.h"
#include "store/TableInfo.h"

#include <QWidget>

class QComboBox;
class QLineEdit;
class QToolButton;

namespace korvane {

/// The area above a record list: search box, column chooser, stored-filter choice and the current conditions.
class ListFilterBar : public QWidget
{
    Q_OBJECT

public:
    ListFilterBar();

    /// Fills the column chooser and the stored-filter choice, and leaves no filter chosen.
    Handler Initialize(const TableInfo* table);

    /// The position in the stored-filter choice; 0 is unfiltered, -1 an ad-hoc filter or none yet.
    int Position() const;
    int PositionCount() const;
    /// -1 for an id that is not offered.
    int PositionOf(int filterId) const;
    /// Emits FilterChosen if this changes the position.
    void SetPosition(int position);

    /// Reads the chosen stored filter, which replaces an ad-hoc one.
    Handler LoadChosenFilter();
    void SetAdHocFilter(FilterObject filter);
    const FilterObject& Filter() const { return m_filter; }
    ListRequest Request() const;

    void SetEditorVisible(bool visible);
    void SetBoundVisible(bool visible);

signals:
    void FilterChosen();
    /// An ad-hoc filter was set, or a condition was switched on or off.
    void ConditionsChanged();
    /// Enter in the search box, or the box was emptied.
    void SearchSubmitted();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* BuildSearchRow();
    QWidget* BuildFilterRow();
    Handler FillFilter();
    void FillColumns();
    void ShowConditions();
    Handler OpenFilterDialog(bool forCurrentFilter);
    Handler OpenStaticFilterDialog();
    Handler OfferAndChoose(int filterId);

    const TableInfo* m_table = nullptr;
    FilterObject m_filter;
    QLineEdit* m_search;
    QComboBox* m_columns;
    QToolButton* m_bound;
    QComboBox* m_choice;
    QToolButton* m_showConditions;
    QToolButton* m_edit;
    QToolButton* m_new;
    QWidget* m_conditions;
    LatestLoad m_choiceLoad;
    LatestLoad m_filterLoad;
};

} // namespace korvane
