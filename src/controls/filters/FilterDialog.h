#pragma once

#include "core/Handler.h"
#include "store/Table.h"
#include "ui/Dialog.h"

#include <optional>

class QComboBox;
class QLineEdit;

namespace korvane {

class FilterRowList;

enum class FilterResult { SaveAndUse, Use, Abort, Deleted };

/// How the filter editor ended. A plain cancel gives no outcome; one after a deletion gives Deleted.
struct FilterOutcome
{
    FilterResult Result = FilterResult::Abort;
    FilterObject Filter;
    /// A stored filter was written or deleted.
    bool DefinitionsChanged = false;
};

/// Builds a filter for one table, and uses, counts, saves or deletes it.
class FilterDialog : public ResultDialog<FilterOutcome>
{
    Q_OBJECT

public:
    /// A single filter has conditions only, all of which must hold, and is not stored.
    enum class Mode { Full, SingleFilter };

    explicit FilterDialog(const TableInfo& table, Mode mode = Mode::Full);

    /// Shows a stored filter, which saving then replaces.
    Handler GetFilterObjectById(int filterId);
    /// Shows a filter that is not stored.
    Handler SetFilterObject(FilterObject filter);

protected:
    void OnOk() override;
    void OnCancel() override;

private:
    QWidget* BuildHead();
    QWidget* BuildBody(Mode mode);
    void BuildButtons(Mode mode);
    Handler Prepare();
    Handler ReadChoices();

    void AssignFilterObject(const FilterObject& filter);
    void StartNew();
    FilterObject CreateFilterObject() const;
    Handler OfferStoredFilters();
    Handler Save(bool asNew);
    Handler Delete();
    Handler Count();

    const TableInfo& m_table;
    int m_filterId = 0;
    /// The stored filter's change time when it was read.
    LocalTime m_readModified;
    bool m_definitionsChanged = false;

    QLineEdit* m_name;
    QComboBox* m_company;
    QComboBox* m_followUp;
    QComboBox* m_mode;
    FilterRowList* m_conditions;
    FilterRowList* m_sortItems;
    QLabel* m_count;
    QWidget* m_body;
    QPushButton* m_save;
    QPushButton* m_delete;
    QPushButton* m_use;
    std::optional<Handler> m_prepared;
    LatestLoad m_load;
    LatestLoad m_countLoad;
};

} // namespace korvane
