/*
 * Each dialog here is built from a title and column templates, shown, and awaited, and its outcome
 * is turned into an id, a record or a position. The table dialogs hand RecordPickDialog a query
 * callback, and the chosen Search mode decides when that runs. These callbacks hold the TableInfo
 * by reference, so it must outlive the dialog. ListDialog has no table and builds its own list and
 * buttons.
 */
#include "controls/pickers/RecordPickers.h"

#include "controls/pickers/RecordPickDialog.h"
#include "store/tables/crm/KorvaneCustomer.h"
#include "store/tables/staff/KorvaneCompany.h"
#include "store/tables/staff/KorvaneGroup.h"
#include "ui/ValueTable.h"

#include <QPushButton>

namespace korvane {
namespace {

using Search = RecordPickDialog::Search;

constexpr int MostHits = 30;

QStringList PickerColumns(const TableInfo& table)
{
    // The column names are read from the fields of a newly created record. A name that the table
    // does not have is dropped, so the list may hold fewer than three, and the same name may occur
    // twice.
    const TablePtr sample = table.Create();
    QStringList names;
    for (const char* property : {"DefaultColumnName1", "DefaultColumnName2", "DefaultColumnName3"}) {
        if (const QString name = sample->FieldText(property); table.Has(name))
            names << name;
    }
    return names;
}

Task<Records<Table>> SelectContaining(const TableInfo& table, const QStringList& columns, const QString& text)
{
    FilterObject filter;
    // One matching column is enough for a hit.
    filter.IsOrFilter = true;
    for (const QString& column : columns)
        filter.FilterItems.AddFilter(column, "LIKE", text);
    // value(0) gives an empty name instead of failing when there are no picker columns.
    return Table::Select(table, filter, columns.value(0), MostHits);
}

// The title is taken by value because the coroutine outlives the caller's temporary string.
Task<int> PickFromAll(QString title, const TableInfo& table)
{
    auto* dialog = new RecordPickDialog(title, DefaultTemplates::ForList(table), Search::None,
                                        [&table](const QString&) { return Table::Select(table); });
    const auto picked = co_await dialog->ShowAsync();
    co_return picked ? (*picked)->Id : 0;
}

} // namespace

Task<int> UniversalRowDialog(const TableInfo& table)
{
    const QStringList columns = PickerColumns(table);
    QStringList shown = QStringList{"Id"} + columns;
    // Keeps the first of equal names, so "Id" stays in front: Id, Name, Name, City becomes Id,
    // Name, City.
    shown.removeDuplicates();
    QStringList captions;
    // Find may be dereferenced because PickerColumns let through only names that the table has;
    // "Id" gets its caption without a lookup.
    for (const QString& name : shown)
        captions << (name == u"Id" ? QString("Nr.") : table.Find(name)->Caption());

    auto* dialog =
        new RecordPickDialog("Datensatz suchen", DefaultTemplates::ForColumns(shown, captions), Search::AsTyped,
                             [&table, columns](const QString& text) { return SelectContaining(table, columns, text); });
    const auto picked = co_await dialog->ShowAsync();
    co_return picked ? (*picked)->Id : -1;
}

Task<KorvaneCustomerPtr> CustomerSelectionDialog()
{
    const TableInfo& table = KorvaneCustomer::StaticInfo();
    auto* dialog = new RecordPickDialog(
        "Kunde suchen", DefaultTemplates::ForList(table), Search::OnSubmit, [&table](const QString& text) {
            return Table::SelectWildCard(table, "Name,Address1,Zip,City", text, MostHits);
        });
    // A cancelled dialog becomes a null pointer, which the cast passes on. The cast is unchecked
    // and relies on the query reading KorvaneCustomer's own table.
    co_return std::static_pointer_cast<KorvaneCustomer>((co_await dialog->ShowAsync()).value_or(nullptr));
}

Task<int> SelectionListCompany()
{
    return PickFromAll("Mandant auswählen", KorvaneCompany::StaticInfo());
}

Task<int> SelectionListGroup()
{
    return PickFromAll("Gruppe auswählen", KorvaneGroup::StaticInfo());
}

Task<std::optional<int>> ListDialog(QString title, QStringList items)
{
    auto* list = new ValueTable<QString>("listBox", {{{}, [](const QString& text) { return text; }}});
    list->SetRows({items.begin(), items.end()});
    auto* dialog = new Dialog(title);
    dialog->SetBody(ui::Grow(list));
    dialog->SetPreferredSize(440, 440);
    QPushButton* ok = dialog->AddOkButton();
    dialog->AddCancelButton();
    ok->setEnabled(false);

    // Shared by the signal handler and this coroutine, so the position can be read after the
    // dialog has closed without touching the list.
    const auto chosen = std::make_shared<int>(-1);
    QObject::connect(list, &ValueTableBase::CurrentChanged, ok, [=] {
        *chosen = list->CurrentRow();
        ok->setEnabled(*chosen >= 0);
    });
    // Goes through the button, whose click() does nothing while it is disabled.
    QObject::connect(list, &ValueTableBase::RowActivated, ok, &QPushButton::click);
    co_return co_await dialog->ShowAsync() ? std::optional(*chosen) : std::nullopt;
}

} // namespace korvane
