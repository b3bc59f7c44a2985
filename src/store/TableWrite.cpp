// The writes of Table, and the comparison copy.

#include "core/Log.h"
#include "protocol/Answers.h"
#include "store/Generell.h"
#include "store/OrderStateId.h"
#include "store/ServerAccess.h"
#include "store/StorePrompts.h"
#include "store/WriteError.h"
#include "store/wire/Conditions.h"
#include "store/wire/RecordTurn.h"
#include "store/wire/WireText.h"

namespace korvane {

namespace {

using Command = XmlSqlBuilder::CommandTypeEnum;

// TryUpdate gives this without any request when nothing differs. RequireSaved and WritePart take
// it as success, just like OK.
constexpr char Unchanged[] = "EQUAL";
constexpr char NotSaved[] = "Die Änderung konnte nicht gespeichert werden.";

/// The answer to an update: a status word, and with "OK" usually the row's new change time.
struct UpdateAnswer
{
    QString status;
    // Empty when the answer carried no time; Stamp then keeps the record's own.
    std::optional<LocalTime> modified;

    bool IsOk() const { return status == answers::Ok; }
};

[[noreturn]] void ThrowRefusal(const QString& what)
{
    throw WriteError(what + " Der Server hat die Anfrage abgelehnt.");
}

// Turns a status into an exception: ChangedByOther gives a ConflictError, anything else but OK and
// EQUAL a WriteError.
void RequireSaved(const QString& status)
{
    if (status == answers::ChangedByOther)
        throw ConflictError();
    if (status != answers::Ok && status != Unchanged)
        ThrowRefusal(NotSaved);
}

/// The server refuses a write to a row that is not there as it refuses any other; only a look tells the two apart.
Task<> RequireSaved(const TableInfo& table, int id, QString status)
{
    const bool refused = status != answers::Ok && status != Unchanged && status != answers::ChangedByOther;
    // For a missing row Get gives a blank record with Id 0. The extra read is made for refusals
    // alone, so a successful save costs no second request.
    if (refused && id != 0 && (co_await Table::Get(table, id))->Id == 0)
        throw GoneError();
    RequireSaved(status);
}

XmlSqlParameter ParameterOf(const Column& column, const QVariant& value)
{
    return {.FieldName = column.name, .FieldValue = wire::ColumnText(value), .FieldType = column.TypeText()};
}

XmlSqlParameter ParameterOf(const CustomField& field)
{
    return {.FieldName = field.FieldName,
            .FieldValue = wire::ParameterText(field.FieldValue),
            .FieldType = field.FieldType};
}

// The stamps replace whatever the record holds in those columns and share one time, so Created
// equals Modified on a new row. They go into the request; the record's own members stay as they
// are.
XmlSqlBuilder InsertRequest(const Table& record)
{
    const QVariant now = QVariant::fromValue(LocalTime::Now());
    const QVariantHash stamps{{"Created", now},
                              {"Modified", now},
                              {"CreatedBy", Generell::UserName},
                              {"ModifiedBy", Generell::UserName},
                              {"CreatedByEmployeeId", Generell::EmployeeId}};
    XmlSqlBuilder request{.CommandType = Command::INSERT, .TableName = record.Info().Name()};
    for (const Column& column : record.Info().Columns()) {
        // Matched by name, so a table without one of the stamp columns is not sent it. Id is left
        // out because the server's answer to the insert supplies it.
        if (stamps.contains(column.name))
            request.Parameters.push_back(ParameterOf(column, stamps[column.name]));
        else if (column.name != u"Id" && !column.IsAbsent(record))
            request.Parameters.push_back(ParameterOf(column, column.Get(record)));
    }
    for (const CustomField& field : record.customFields)
        request.Parameters.push_back(ParameterOf(field));
    return request;
}

bool IsUpdatable(const Column& column, const Table& record)
{
    // An order whose state is OrderStateId::Unchanged is saved without that column, so the state
    // on the server stays.
    if (column.name == u"OrderState" && record.Info().Name() == u"KorvaneOrders")
        return column.In<int>(record) != OrderStateId::Unchanged;
    return column.name != u"Created" && column.name != u"CreatedBy" && column.name != u"CreatedByEmployeeId";
}

/// What was neither read nor set stays as it is on the server. A value that the comparison copy still has was cleared.
XmlSqlBuilder UpdateRequest(const Table& record, const Table* before)
{
    XmlSqlBuilder request{.CommandType = Command::UPDATE, .TableName = record.Info().Name()};
    for (const Column& column : record.Info().Columns()) {
        // With a value in the comparison copy and an absent one in the record, the column is sent
        // and so cleared. Without a comparison copy the same column is left out.
        if (IsUpdatable(column, record) && (!column.IsAbsent(record) || (before && !column.IsAbsent(*before))))
            request.Parameters.push_back(ParameterOf(column, column.Get(record)));
    }
    for (const CustomField& field : record.customFields) {
        const CustomField* earlier = before ? before->FindCustomField(field.FieldName) : nullptr;
        if (!field.IsLabel() && (field.FieldValue.isValid() || (earlier && earlier->FieldValue.isValid())))
            request.Parameters.push_back(ParameterOf(field));
    }
    return request;
}

XmlSqlBuilder PartialUpdateRequest(const Table& record, const std::vector<ColumnValue>& values)
{
    const TableInfo& table = record.Info();
    XmlSqlBuilder request{.CommandType = Command::UPDATE, .TableName = table.Name()};
    request.Parameters.push_back(ParameterOf(table.Of(&Table::Id), record.Id));
    if (table.Has("Modified")) {
        // A row written by its id alone has no change time to be compared with.
        if (record.Modified.IsSet())
            request.Parameters.push_back(ParameterOf(table.Of(&Table::Modified), QVariant::fromValue(record.Modified)));
        request.Parameters.push_back(ParameterOf(table.Of(&Table::ModifiedBy), Generell::UserName));
    }
    for (const auto& [column, value] : values) {
        // Custom fields are tried first; any other name must be a property of the table. The
        // parameter takes name and type from the record's field and then gets the new value, while
        // the field itself stays as it was.
        if (const CustomField* field = record.FindCustomField(column.name)) {
            request.Parameters.push_back(ParameterOf(*field));
            request.Parameters.back().FieldValue = wire::ParameterText(value.value);
        } else {
            request.Parameters.push_back(ParameterOf(wire::PropertyOf(table, column.name), value.value));
        }
    }
    return request;
}

Task<UpdateAnswer> SendUpdate(XmlSqlBuilder request, bool checkForChanges)
{
    // The two letters of OK, one separator and at least 19 characters of time; mid(3) below skips
    // the first three.
    constexpr qsizetype LengthWithTime = 22;
    request.CheckForChanges = checkForChanges;
    const QString answer = (co_await ServerAccess::Send(std::move(request))).Text();
    if (answer.size() < 2)
        ThrowRefusal(NotSaved);
    if (answer.startsWith(answers::Ok) && answer.size() >= LengthWithTime)
        co_return {answers::Ok, LocalTime::Parse(QStringView(answer).mid(3))};
    co_return {answer, std::nullopt};
}

// Without a time in the answer Modified keeps its value and just ModifiedBy changes. TryUpdate
// relies on that when it stamps with an empty answer before sending.
void Stamp(Table& record, const UpdateAnswer& answer)
{
    if (record.Info().Has("Modified")) {
        record.Modified = answer.modified.value_or(record.Modified);
        record.ModifiedBy = Generell::UserName;
    }
}

Task<bool> Succeeds(XmlSqlBuilder request)
{
    co_return (co_await ServerAccess::Send(std::move(request))).IsOk();
}

} // namespace

void Table::ShallowCopy()
{
    m_oldContent = Snapshot();
}

// The copy drops its own comparison copy; otherwise each snapshot would hold the one before it and
// the chain would grow with every save.
TablePtr Table::Snapshot() const
{
    TablePtr copy = Clone();
    copy->m_oldContent.reset();
    return copy;
}

// Without a comparison copy everything counts as changed, so TryUpdate never skips such a record
// as unchanged.
bool Table::HasChanges() const
{
    return !m_oldContent || !Equals(*m_oldContent);
}

Task<int> Table::Insert()
{
    const wire::RecordTurn turn(*this);
    co_await turn.Wait();
    const ServerAnswer answer = co_await ServerAccess::Send(InsertRequest(*this));
    const auto id = wire::ReadInteger(answer.Utf8);
    if (!id)
        ThrowRefusal("Der Datensatz konnte nicht angelegt werden.");
    // Id is set after a readable answer only, so a refused insert leaves the record with the Id it
    // had.
    co_return Id = *id;
}

Task<QString> Table::TryUpdate(bool checkForChanges)
{
    const wire::RecordTurn turn(*this);
    co_await turn.Wait();
    // Runs ahead of the comparison, so that what it alters in the record counts as a change.
    BeforeSave();
    if (!HasChanges())
        co_return Unchanged;
    // A record with Id 0 has no row to update, so nothing is sent. RequireSaved does not look for
    // a row either in that case.
    if (Id == 0)
        co_return answers::Refused;

    // What is typed while the request is under way must still count as a change afterwards.
    const TablePtr sent = Snapshot();
    // Puts the user into the request while Modified stays as read, since that is the time the
    // server compares. The record itself is stamped after an OK, so a failure leaves its stamps
    // alone.
    Stamp(*sent, {});
    const UpdateAnswer answer = co_await SendUpdate(UpdateRequest(*sent, m_oldContent.get()), checkForChanges);
    if (answer.IsOk()) {
        Stamp(*this, answer);
        Stamp(*sent, answer);
        // The sent state becomes the comparison copy: if "A" went out and "AB" was typed
        // meanwhile, HasChanges stays true. A record that had no copy is not given one.
        if (m_oldContent)
            m_oldContent = sent;
    }
    co_return answer.status;
}

// A refusal comes back as a status without a message; an exception is logged, shown to the user
// and turned into Refused.
Task<QString> Table::Update(bool checkForChanges)
{
    QString failure;
    try {
        co_return co_await TryUpdate(checkForChanges);
    } catch (const std::exception& error) {
        Log::LogError(error, "Table::Update");
        failure = MessageOf(error);
    }
    // Stands after the handler because C++ does not allow co_await inside a catch block.
    co_await StorePrompts::Current().ShowMessage({}, "Fehler beim Speichern", failure);
    co_return answers::Refused;
}

Task<> Table::Save()
{
    co_await RequireSaved(Info(), Id, co_await TryUpdate(false));
}

// Differs from Save in asking for the comparison of change times; a row changed by someone else
// ends in a ConflictError.
Task<> Table::SaveChecked()
{
    co_await RequireSaved(Info(), Id, co_await TryUpdate(true));
}

// The values are read at the call, not when the write gets its turn, so later typing does not
// enter it. The record holds them already and need not take them again.
Task<> Table::SaveColumns(std::vector<ColumnRef> columns)
{
    std::vector<ColumnValue> values;
    for (const ColumnRef& column : columns)
        values.push_back({column, GetField(column.name)});
    return SavePart(std::move(values), false);
}

Task<> Table::SaveValues(std::vector<ColumnValue> values)
{
    return SavePart(std::move(values), true);
}

// No record is loaded: the new one is given just the Id, so the write goes out unchecked and
// replaces what these columns hold.
Task<> Table::SaveValues(const TableInfo& table, int id, std::vector<ColumnValue> values)
{
    const TablePtr record = table.Create();
    record->Id = id;
    co_await RequireSaved(table, id, (co_await SendUpdate(PartialUpdateRequest(*record, values), false)).status);
}

Task<> Table::SavePart(std::vector<ColumnValue> values, bool takeValues)
{
    co_await RequireSaved(Info(), Id, co_await WritePart(std::move(values), takeValues, nullptr));
}

// False means that the row no longer matches the stored copy and nothing was written; other
// failures throw. The copy is used by reference after a wait, so it must outlive the task.
Task<bool> Table::SaveValuesIfUnchanged(std::vector<ColumnValue> values, const Table& stored)
{
    const QString status = co_await WritePart(std::move(values), true, &stored);
    if (status == answers::ChangedByOther)
        co_return false;
    co_await RequireSaved(Info(), Id, status);
    co_return true;
}

Task<QString> Table::WritePart(std::vector<ColumnValue> values, bool takeValues, const Table* asRead)
{
    const wire::RecordTurn turn(*this);
    co_await turn.Wait();
    if (Id == 0)
        ThrowRefusal(NotSaved);

    // A stale record keeps its old Modified, or its next checked save would overwrite the colleague's change unnoticed.
    // Without a copy as read, a write that finds the row changed goes again unchecked.
    const Table& checked = asRead ? *asRead : *this;
    const XmlSqlBuilder request = PartialUpdateRequest(checked, values);
    UpdateAnswer answer = co_await SendUpdate(request, checked.Modified.IsSet());
    // Must be settled before the second send replaces the status. The record also counts as stale
    // when its own Modified differs from that of the copy as read.
    const bool isStale = answer.status == answers::ChangedByOther || checked.Modified != Modified;
    if (answer.status == answers::ChangedByOther && !asRead)
        answer = co_await SendUpdate(request, false);
    if (!answer.IsOk() && answer.status != Unchanged)
        co_return answer.status;

    const auto bringInStep = [&](Table& record, bool withValues) {
        if (withValues) {
            for (const auto& [column, value] : values)
                record.SetField(column.name, value.value);
        }
        // Say the record was read with Modified 10:00, a colleague changed the row at 10:05 and
        // this write lands at 10:07. The record keeps 10:00, so the next SaveChecked still meets
        // the conflict.
        if (!isStale)
            Stamp(record, answer);
    };
    bringInStep(*this, takeValues);
    // The values are now on the server, so the comparison copy gets them even if the record does
    // not take them. Other unsaved edits still differ from it and remain changes.
    if (m_oldContent) {
        const TablePtr stored = m_oldContent->Clone();
        bringInStep(*stored, true);
        m_oldContent = stored;
    }
    co_return answer.status;
}

Task<bool> Table::Delete()
{
    const wire::RecordTurn turn(*this);
    co_await turn.Wait();
    if (Id == 0)
        co_return false;
    co_return co_await Succeeds({.CommandType = Command::DELETE,
                                 .TableName = Info().Name(),
                                 .Parameters = {{.FieldName = "Id", .FieldValue = QString::number(Id)}}});
}

Task<> Table::Remove()
{
    if (!co_await Delete())
        ThrowRefusal("Der Datensatz konnte nicht gelöscht werden.");
}

// Changes rows on the server without touching records in memory. Gives the count from the answer
// or -1 for a refusal, which BulkSave turns into an exception.
Task<int> Table::BulkUpdate(const TableInfo& table, ColumnRef column, AnyValue value, FilterDef filter)
{
    XmlSqlBuilder request{.CommandType = Command::BULKUPDATE,
                          .TableName = table.Name(),
                          .FieldName = column.name,
                          .FieldValue = DefaultText(value.value),
                          .FieldType = wire::PropertyOf(table, column.name).TypeText()};
    wire::AddConditions(request, table, filter);
    const ServerAnswer answer = co_await ServerAccess::Send(std::move(request));
    if (answer.Utf8 == answers::Refused)
        co_return -1;
    if (const auto count = wire::ReadInteger(answer.Utf8))
        co_return *count;
    ThrowRefusal(NotSaved);
}

Task<int> Table::BulkSave(const TableInfo& table, ColumnRef column, AnyValue value, FilterDef filter)
{
    const int count = co_await BulkUpdate(table, column, value, std::move(filter));
    if (count < 0)
        ThrowRefusal(NotSaved);
    co_return count;
}

Task<bool> Table::RunStoredProcedure(QString procedureName)
{
    return Succeeds({.CommandType = Command::PROCEDURE, .TableName = procedureName});
}

Task<bool> Table::ERPSync()
{
    return Succeeds({.CommandType = Command::ERPSYNC});
}

} // namespace korvane
