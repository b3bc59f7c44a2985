/*
 * Shows rows of numbered text columns by answering the list's binding paths from a table of names:
 * StrCol1 stands for texts[0], StrCol2 for texts[1]. ColumnNames builds that table once, and
 * Initialize and SetRows share it, so that default templates and bindings agree.
 */
#include "controls/list/RelationList.h"

namespace korvane {
namespace {

const QStringList& ColumnNames()
{
    static const QStringList names = [] {
        QStringList all;
        for (size_t number = 1; number <= DummyTable().texts.size(); ++number)
            all << QString("StrCol%1").arg(number);
        return all;
    }();
    return names;
}

} // namespace

RelationList::RelationList(const QString& name) : RelationList(name, new MarkupList("listview")) {}

RelationList::RelationList(const QString& name, MarkupList* list) : TitledList(name, list), m_list(list) {}

Handler RelationList::Initialize(QString listName)
{
    return UseTemplates(listName, DefaultTemplates::ForColumns(ColumnNames(), ColumnNames()));
}

void RelationList::SetRows(std::vector<DummyTable> rows)
{
    // Counted before the call, because the capture below empties rows and the order of arguments
    // is unspecified.
    const int count = int(rows.size());
    m_list->SetRows(count, [rows = std::move(rows)](int row) -> Bindings {
        // The bindings own a copy of the row's texts; an unknown path yields an invalid QVariant.
        return [texts = rows[row].texts](const QString& path) {
            const qsizetype column = ColumnNames().indexOf(path);
            return column < 0 ? QVariant() : QVariant(texts[column]);
        };
    });
}

} // namespace korvane
