#pragma once

#include "core/Task.h"
#include "store/CustomField.h"
#include "store/DummyTable.h"
#include "store/FilterDef.h"
#include "store/SearchObject.h"
#include "store/TableInfo.h"
#include "store/WriteError.h"

#include <memory>
#include <vector>

namespace korvane {

class AnswerDocument;
class RecordSignals;
struct XmlSqlBuilder;

template <class R>
using Records = std::vector<std::shared_ptr<R>>;

/// The base of every record class, and the entry to the record store. A record is one row of the server table that its
/// class is named after. Reads throw Error when the server refuses them.
class Table : public std::enable_shared_from_this<Table>
{
public:
    int Id = 0;
    // The audit columns. In the two tables without them, Info() does not list these members.
    LocalTime Created;
    QString CreatedBy;
    LocalTime Modified;
    QString ModifiedBy;

    std::vector<CustomField> customFields;

    /// The user-defined columns of all tables, loaded at login. New records get their customFields from it.
    static std::vector<CustomTableDetail> customTableDetails;

    virtual ~Table();

    const TableInfo& Info() const { return *m_info; }
    /// The common columns alone.
    static const TableInfo& StaticInfo();

    /// The value of a column, a virtual or derived property or a user-defined column; invalid for any other name.
    /// A path such as "Order.OrderNumber" follows a record.
    QVariant GetField(const QString& name) const;
    /// The same as users read it.
    QString FieldText(const QString& name) const;
    /// Sets a column, a virtual scalar or a user-defined column. False when the name is none of these.
    bool SetField(const QString& name, const QVariant& value);
    CustomField* FindCustomField(const QString& name);
    const CustomField* FindCustomField(const QString& name) const;

    /// An independent copy; only the records that virtual fields point to are shared. See also `Copy`.
    TablePtr Clone() const;
    /// Takes over everything, Id included, from a record of the same class.
    void Assign(const Table& other);
    /// Same class, and the same columns, virtual scalars and user-defined columns.
    bool Equals(const Table& other) const;
    /// Copies what is present in `sourceItem`, except Id, the audit columns and the user-defined columns.
    static void CopyProperties(const Table& sourceItem, Table& destItem);

    // Queries. All are restricted to the selected company; `top` -1 is no limit. Each has an untyped form that takes
    // the table: `Table::Select(*FindTable(name))`.

    template <class R>
    static Task<Records<R>> Select(FilterDef filter = {}, QString orderField = {}, int top = -1)
    {
        return As<R>(Select(R::StaticInfo(), std::move(filter), orderField, top));
    }
    static Task<Records<Table>> Select(const TableInfo& table, FilterDef filter = {}, QString orderField = {},
                                       int top = -1);

    /// With a stored filter, whose sort items replace `orderField`. (Deduced, so that `{}` means no conditions.)
    template <class R, std::same_as<FilterObject> Stored>
    static Task<Records<R>> Select(Stored filter, QString orderField = {}, int top = -1)
    {
        return As<R>(SelectStored(R::StaticInfo(), std::move(filter), orderField, top));
    }
    template <std::same_as<FilterObject> Stored>
    static Task<Records<Table>> Select(const TableInfo& table, Stored filter, QString orderField = {}, int top = -1)
    {
        return SelectStored(table, std::move(filter), orderField, top);
    }

    /// The first match, or null.
    template <class R>
    static Task<std::shared_ptr<R>> SelectFirst(FilterDef filter = {}, QString orderField = {})
    {
        const auto found = co_await Select(R::StaticInfo(), std::move(filter), orderField, 1);
        co_return found.empty() ? nullptr : std::static_pointer_cast<R>(found.front());
    }

    /// The rows that contain the search text `valueList` in the comma-separated columns `fieldList`.
    template <class R>
    static Task<Records<R>> SelectWildCard(QString fieldList, QString valueList, int top = -1)
    {
        return As<R>(SelectWildCard(R::StaticInfo(), fieldList, valueList, top));
    }
    static Task<Records<Table>> SelectWildCard(const TableInfo& table, QString fieldList, QString valueList,
                                               int top = -1);

    /// The joined table's columns fill the virtual fields of their names. Conditions may name "Table.Column"; their
    /// or-flags are not sent. A refusal gives no rows.
    template <class R>
    static Task<Records<R>> SelectWithJoin(FilterDef filter, QString orderField, QString joinTable,
                                           QString equalField1Table, QString equalField2Table, int top = -1)
    {
        return As<R>(SelectWithJoin(R::StaticInfo(), std::move(filter), orderField, joinTable, equalField1Table,
                                    equalField2Table, top));
    }
    static Task<Records<Table>> SelectWithJoin(const TableInfo& table, FilterDef filter, QString orderField,
                                               QString joinTable, QString equalField1Table, QString equalField2Table,
                                               int top = -1);

    /// The rows that meet any of the conditions, reduced to their id and three picker columns.
    static Task<Records<KorvaneDefault>> SelectDefault(const TableInfo& table, FilterDef filter = {},
                                                       QString orderField = {}, int top = -1);

    /// -1 when refused. Or-flags are not sent; CountRows sends that of its stored filter.
    template <class R>
    static Task<int> Count(FilterDef filter = {})
    {
        return Count(R::StaticInfo(), std::move(filter));
    }
    static Task<int> Count(const TableInfo& table, FilterDef filter = {});
    static Task<int> CountRows(const TableInfo& table, QString tableName, FilterObject filter = {});

    // Reads by id, whatever company is selected.

    /// Never null: without such a row the record's Id is 0. User-defined columns are not read.
    template <class R>
    static Task<std::shared_ptr<R>> Get(int id)
    {
        co_return std::static_pointer_cast<R>(co_await Get(R::StaticInfo(), id));
    }
    static Task<TablePtr> Get(const TableInfo& table, int id);
    /// The text of one column, or "No Data".
    static Task<QString> Get(int id, const TableInfo& table, QString returnField);

    /// Many rows at once, by their Id. `value(id)` is null for a row that does not exist.
    template <class R>
    static Task<QHash<int, std::shared_ptr<R>>> GetByIds(std::vector<int> ids)
    {
        QHash<int, std::shared_ptr<R>> byId;
        for (const TablePtr& record : co_await GetByIds(R::StaticInfo(), std::move(ids)))
            byId.insert(record->Id, std::static_pointer_cast<R>(record));
        co_return byId;
    }
    static Task<Records<Table>> GetByIds(const TableInfo& table, std::vector<int> ids);

    /// Reads this record's row again, and leaves the comparison copy alone. False when the row is gone.
    Task<bool> ReGet();

    // Reads that give no records.

    /// One column of a whole table, by Id.
    static Task<QHash<int, QString>> SelectXml(QString tableName, QString returnFieldName);
    /// The rows of a view or table in which one column has a value; none when refused.
    static Task<std::shared_ptr<const AnswerDocument>> SelectTableAsXml(QString tableName, QString viewFieldName,
                                                                        AnyValue value, QString sortOrder = {});
    static Task<std::vector<DummyTable>> SelectView(QString viewName, FilterDef filter = {});
    /// One empty name when refused.
    static Task<QStringList> GetViewColumns(QString viewName);
    static Task<std::vector<SearchObject>> GetSearchObjects(QString where);
    static Task<QStringList> GetDistinctValues(QString tableName, QString fieldName, QString startValue = {},
                                               int top = -1);

    // Writes that throw WriteError when the server refuses: the sequence stops, and the user gets one message. An
    // update of a row that somebody else has deleted meanwhile throws GoneError.
    // The requests of one record are sent one after the other, and keep a shared record alive.

    /// Sets Id and nothing else in the record, and returns it.
    Task<int> Insert();
    /// Stores every column that is not absent, unless nothing has changed since ShallowCopy.
    Task<> Save();
    /// The same, but throws ConflictError when somebody else has changed the row since it was read.
    Task<> SaveChecked();
    /// Stores these columns alone, without BeforeSave. Other edits in the record stay unsaved, and a colleague's
    /// changes stay both stored and noticeable to SaveChecked.
    Task<> SaveColumns(std::vector<ColumnRef> columns);
    /// The same with new values, which the record takes only once they are stored.
    Task<> SaveValues(std::vector<ColumnValue> values);
    /// The same, but only while the row is as `stored` was read, checked and written in one request: of two users who
    /// write at once, only the first finds it so. False, with nothing written, when it has been changed since.
    Task<bool> SaveValuesIfUnchanged(std::vector<ColumnValue> values, const Table& stored);
    /// The same for a row of which there is no record at hand.
    template <class R>
    static Task<> SaveValues(int id, std::vector<ColumnValue> values)
    {
        return SaveValues(R::StaticInfo(), id, std::move(values));
    }
    static Task<> SaveValues(const TableInfo& table, int id, std::vector<ColumnValue> values);
    Task<> Remove();
    /// Sets one column in the rows, of any company, that meet all the conditions. Returns their number.
    template <class R>
    static Task<int> BulkSave(ColumnRef column, AnyValue value, FilterDef filter)
    {
        return BulkSave(R::StaticInfo(), column, value, std::move(filter));
    }
    static Task<int> BulkSave(const TableInfo& table, ColumnRef column, AnyValue value, FilterDef filter);

    // Writes that return the outcome, for callers that go on after a refusal.

    /// "EQUAL", "OK", "NOK" or "CHANGED_BY_OTHER". Shows "Fehler beim Speichern" itself when there is no proper answer.
    Task<QString> Update(bool checkForChanges = false);
    Task<bool> Delete();
    /// -1 when refused.
    template <class R>
    static Task<int> BulkUpdate(ColumnRef column, AnyValue value, FilterDef filter)
    {
        return BulkUpdate(R::StaticInfo(), column, value, std::move(filter));
    }
    static Task<int> BulkUpdate(const TableInfo& table, ColumnRef column, AnyValue value, FilterDef filter);
    static Task<bool> RunStoredProcedure(QString procedureName);
    static Task<bool> ERPSync();

    // Changes.

    /// Takes the comparison copy, as an editor does when it binds the record. Each successful save renews it.
    void ShallowCopy();
    /// Also true without a comparison copy.
    bool HasChanges() const;
    /// Setting a member tells nobody: whoever changed the record calls this. An empty name means all properties.
    void NotifyPropertyChanged(const QString& propertyName = {});
    /// What to connect to, from "store/RecordSignals.h". Copies of the record have signals of their own.
    RecordSignals* Signals();

    // The schema.

    /// Has the server create or extend the table, and its log table if it has one. False when refused.
    template <class R>
    static Task<bool> CheckTable()
    {
        return CheckTable(R::StaticInfo());
    }
    static Task<bool> CheckTable(const TableInfo& table);
    /// The description of a table without its user-defined columns.
    static XmlSqlBuilder CheckRequest(const TableInfo& table);
    static Task<> GetCustomFieldsFromDatabase();
    static Task<> GetLogTables();
    static bool IsLogEnabled(const QString& tableName);
    static QStringList LogTables;

    // The caches, loaded at login. A lookup that finds nothing gives a new, empty record.

    /// Inserts the states that the server lacks first.
    static Task<> ReadOrderStates();
    static Task<> ReadListOfValues();
    /// The employees and groups of the selected company.
    static Task<> ReadEmployees();
    static Task<> ReadColumRights();
    /// Makes `companyId` the selected company: drops what the caches hold of the previous one (lookup texts, the
    /// planning board's company and zip areas) and reads the employees and groups of the new one. Whatever is kept in
    /// a `CompanyBound` starts empty by itself. Order states, lists of values and column rights belong to no company.
    static Task<> SelectCompany(int companyId);
    /// Empties every cache, the lookup texts, the two schema lists and the values kept for a company.
    static void ClearCaches();

    static std::vector<KorvaneOrderStatePtr> orderStates;
    static std::vector<KorvaneListOfValuesPtr> korvaneListOfValues;
    static std::vector<KorvaneEmployeePtr> korvaneEmployees;
    /// Absent until they have been read.
    static std::optional<Records<KorvaneColumnRights>> columnRights;

    static KorvaneOrderStatePtr GetOrderStateById(int stateId);
    static KorvaneOrderStatePtr GetOrderStateByName(const QString& baseEvent);
    static Records<KorvaneListOfValues> GetListOfValues(const QString& area);
    static QString GetListOfValue(const QString& area, const QString& code);
    static Task<> AddListOfValue(QString area, QString value);
    static KorvaneEmployeePtr GetKorvaneEmployee(int employeeId);

    /// Runs before an update, and not before an insert.
    virtual void BeforeSave() {}

protected:
    explicit Table(const TableInfo& info);
    Table(const Table&);
    Table& operator=(const Table&);

    void SetInitialValues();

private:
    /// Stays with its record when that is copied or assigned to.
    struct OwnSignals
    {
        OwnSignals() = default;
        OwnSignals(const OwnSignals&) {}
        OwnSignals& operator=(const OwnSignals&) { return *this; }

        std::shared_ptr<RecordSignals> sender;
    };

    template <class R>
    static Task<Records<R>> As(Task<Records<Table>> query)
    {
        Records<R> typed;
        for (TablePtr& record : co_await query)
            typed.push_back(std::static_pointer_cast<R>(std::move(record)));
        co_return typed;
    }

    static Task<Records<Table>> SelectStored(const TableInfo& table, FilterObject filter, QString orderField, int top);
    Task<QString> TryUpdate(bool checkForChanges);
    Task<> SavePart(std::vector<ColumnValue> values, bool takeValues);
    /// Answers the server's word. With `asRead`, the row is written only while it is as that copy was read.
    Task<QString> WritePart(std::vector<ColumnValue> values, bool takeValues, const Table* asRead);
    TablePtr Snapshot() const;
    void InitializeCustomFields();

    const TableInfo* m_info;
    std::shared_ptr<const Table> m_oldContent;
    OwnSignals m_signals;
};

/// Table::Clone that keeps the type.
template <class R>
std::shared_ptr<R> Copy(const std::shared_ptr<R>& record)
{
    return std::static_pointer_cast<R>(record->Clone());
}

} // namespace korvane
