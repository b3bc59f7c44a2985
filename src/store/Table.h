#pragma once

#include "store/CustomField.h"
#include "store/TableInfo.h"

#include <memory>
#include <vector>

namespace korvane {

/// The base of every record class. A record is one row of the server table that its class is named after.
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

    // The caches, loaded at login. A lookup that finds nothing gives a new, empty record.
    static std::vector<KorvaneOrderStatePtr> orderStates;
    static std::vector<KorvaneListOfValuesPtr> korvaneListOfValues;
    static std::vector<KorvaneEmployeePtr> korvaneEmployees;
    static KorvaneOrderStatePtr GetOrderStateById(int stateId);
    static KorvaneOrderStatePtr GetOrderStateByName(const QString& baseEvent);
    static QString GetListOfValue(const QString& area, const QString& code);
    static KorvaneEmployeePtr GetKorvaneEmployee(int employeeId);

    /// Runs before an update, and not before an insert.
    virtual void BeforeSave() {}

protected:
    explicit Table(const TableInfo& info);
    Table(const Table&);
    Table& operator=(const Table&);

    void SetInitialValues();

private:
    void InitializeCustomFields();

    const TableInfo* m_info;
};

/// Table::Clone that keeps the type.
template <class R>
std::shared_ptr<R> Copy(const std::shared_ptr<R>& record)
{
    return std::static_pointer_cast<R>(record->Clone());
}

} // namespace korvane
