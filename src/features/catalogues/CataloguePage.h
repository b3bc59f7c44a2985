#pragma once

#include "core/Handler.h"
#include "store/ColumnRef.h"
#include "store/Table.h"
#include "ui/Page.h"
#include "ui/ValueTable.h"

class QStackedLayout;

namespace korvane {

/// What the category and the zip-area catalogues differ in: a list of entries, and the rows that each entry owns.
struct CatalogueDefinition
{
    /// Rows elsewhere that point to an entry; while there are any, it is not deleted.
    struct Usage
    {
        const TableInfo* table = nullptr;
        QString column = {};
        QString message = {};
        /// Of the message; the page's title when empty.
        QString title = {};
    };
    /// One column of a list.
    struct Shown
    {
        QString title;
        std::function<QString(const Table&)> text;
    };
    /// One list with the form of its selected row.
    struct Level
    {
        const TableInfo* table;
        /// The list's object name.
        QString listName;
        /// Above the list: "Werte"; in the add and remove buttons: "Wert".
        QString heading;
        QString noun;
        std::vector<Shown> columns;
        std::function<QWidget*()> form;
        std::vector<ColumnValue> newValues;
        Usage usage = {};
        QString emptyText = {};
    };

    QString title;
    Level entries;
    Level parts;
    /// The column of a part that holds its entry's id.
    QString entryColumn;
    /// Entries are listed in this order, and after a delete in the second one; parts in the third.
    QString entryOrder;
    QString entryOrderAfterDelete;
    QString partOrder;
};

/// A catalogue on one page: its entries at the left, and beside them the selected entry's form and its parts. Every
/// change is stored as its input is left; there is no save button.
class CataloguePage : public Page
{
    Q_OBJECT

public:
    explicit CataloguePage(CatalogueDefinition definition);

    void OnNavigatedTo(int recordId) override;
    Task<> OnLeaving() override;

private:
    using List = ValueTable<TablePtr>;

    static List* MakeList(const CatalogueDefinition::Level& level);
    QWidget* MakeForm(const CatalogueDefinition::Level& level, List* list);
    static void Show(List* list, Records<Table> rows, const QString& order);

    Handler Load();
    Handler ShowEntry();
    void ShowPart();
    Handler AddEntry();
    Handler AddPart();
    Handler RemoveEntry();
    Handler RemovePart();
    Handler SaveEdited(TablePtr record, List* list);

    TablePtr CurrentEntry() const;
    TablePtr CurrentPart() const;

    const CatalogueDefinition m_definition;
    List* m_entries;
    List* m_parts;
    QWidget* m_entryForm;
    QWidget* m_partForm;
    QStackedLayout* m_detail;
    LatestLoad m_entryLoad;
    LatestLoad m_partLoad;
};

} // namespace korvane
