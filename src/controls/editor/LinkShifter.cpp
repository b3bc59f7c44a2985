/*
 * Shows a record's link rows as the two sides of a Shifter and turns a requested move into an
 * insert or a removal of link rows. Load splits the candidates into unlinked ones on the left and
 * linked ones on the right. Store queues its write behind the previous one and moves the entry
 * after the write has succeeded. Reading and writing both build on ValuesOfLinks, so a link stored
 * here is found again by the next load.
 */
#include "controls/editor/LinkShifter.h"

#include "controls/editor/RecordRegistry.h"
#include "controls/inputs/Shifter.h"
#include "ui/Layout.h"

namespace korvane {

namespace {

Task<std::vector<NamedItems>> ReadRows(const TableInfo* table, LinkShifter::Namer name)
{
    std::vector<NamedItems> items;
    for (const TablePtr& row : co_await Table::Select(*table))
        items.push_back({.Id = row->Id, .Name = name(*row), .TableObject = row});
    co_return items;
}

Task<std::vector<NamedItems>> Given(std::vector<NamedItems> items)
{
    co_return items;
}

FilterDef Matching(const std::vector<ColumnValue>& values)
{
    FilterDef filter;
    for (const auto& [column, value] : values)
        filter.And(column, value);
    return filter;
}

/// Without the key's letter case, the rows are chosen here rather than by the server, whose comparison heeds it.
Task<Records<Table>> LinksToRemove(const TableInfo* links, std::vector<ColumnValue> values, bool ignoringCase)
{
    // With exact case the whole key goes into the filter, and the server returns just the rows to
    // remove.
    if (!ignoringCase)
        co_return co_await Table::Select(*links, Matching(values));
    // The item's key must be the last value, which is where Store puts it. It is taken out of the
    // filter, so the rest fetches all links of the owner, and "orderspage" is then compared with
    // "OrdersPage" here.
    const ColumnValue key = values.back();
    values.pop_back();
    Records<Table> matching;
    for (const TablePtr& link : co_await Table::Select(*links, Matching(values))) {
        if (link->GetField(key.column.name).toString().compare(key.value.value.toString(), Qt::CaseInsensitive) == 0)
            matching.push_back(link);
    }
    co_return matching;
}

// Stores or revokes one link once `previous` is done. The outcome of `previous` is ignored, and an
// error here becomes a reported false, so one failed write does not block those queued behind it.
Task<bool> WriteLink(std::optional<Task<bool>> previous, const TableInfo* links, std::vector<ColumnValue> values,
                     bool linked, bool ignoringCase)
{
    if (previous)
        co_await *previous;
    try {
        if (linked) {
            const TablePtr link = links->Create();
            for (const auto& [column, value] : values)
                link->SetField(column.name, value.value);
            co_await link->Insert();
        } else {
            // Several rows can match, for example duplicates, and all of them must go or the entry
            // would still count as linked.
            for (const TablePtr& link : co_await LinksToRemove(links, values, ignoringCase))
                co_await link->Remove();
        }
        co_return true;
    } catch (const std::exception& error) {
        ReportError(error, "LinkShifter::Store");
        co_return false;
    }
}

} // namespace

LinkShifter::LinkShifter(const TableInfo& links, const Column& owner, const Column& item, Candidates candidates)
    : m_links(links), m_owner(owner), m_item(item), m_readCandidates(std::move(candidates)), m_shifter(new Shifter)
{
    ui::Column{m_shifter}.AttachTo(this);
    m_shifter->SetMovesOnRequest(true);
    connect(m_shifter, &Shifter::MoveAsked, this, &LinkShifter::Store);
}

LinkShifter::Candidates LinkShifter::Rows(const TableInfo& table, Namer name)
{
    // Only the table's address is bound, so the table must outlive the candidates. An empty `name`
    // falls back to the usual display text.
    return std::bind_front(ReadRows, &table, name ? name : RecordRegistry::DisplayText);
}

LinkShifter::Candidates LinkShifter::Fixed(std::vector<NamedItems> items)
{
    return std::bind_front(Given, std::move(items));
}

LinkShifter* LinkShifter::Named(const QString& objectName)
{
    setObjectName(objectName);
    return this;
}

LinkShifter* LinkShifter::Captions(const QString& left, const QString& right)
{
    m_shifter->SetCaptions(left, right);
    return this;
}

LinkShifter* LinkShifter::Having(ColumnValue value)
{
    m_fixedValues.push_back(std::move(value));
    return this;
}

LinkShifter* LinkShifter::Rereading()
{
    m_rereading = true;
    return this;
}

LinkShifter* LinkShifter::IgnoringCase()
{
    m_ignoringCase = true;
    return this;
}

// The ObjectName goes with an ObjectId because the id alone does not tell the table: record 7 of
// one table would otherwise share its links with record 7 of another.
std::vector<ColumnValue> LinkShifter::ValuesOfLinks(const Table& record) const
{
    std::vector<ColumnValue> values = m_fixedValues;
    if (m_owner.name == u"ObjectId")
        values.push_back({"ObjectName", record.Info().Name()});
    values.push_back({m_owner.name, record.Id});
    return values;
}

QVariant LinkShifter::KeyOf(const NamedItems& item) const
{
    return m_item.type == ColumnType::Text ? QVariant(item.TechnicalName) : QVariant(item.Id);
}

bool LinkShifter::Matches(const QVariant& stored, const NamedItems& item) const
{
    if (m_ignoringCase && m_item.type == ColumnType::Text)
        return stored.toString().compare(item.TechnicalName, Qt::CaseInsensitive) == 0;
    return stored == KeyOf(item);
}

Handler LinkShifter::Load(TablePtr record)
{
    // Store reads this count to learn that a load is under way; the exit handler lowers it even if
    // a read throws.
    ++m_loads;
    // Busy is shown only while both sides are empty, so a reload leaves the present entries
    // visible.
    m_shifter->SetBusy(m_shifter->LeftCollection().empty() && m_shifter->RightCollection().empty());
    const OnExit done(this, [this] {
        if (--m_loads == 0)
            m_shifter->SetBusy(false);
    });
    // A read that throws leaves this unset, and the next load asks again; an empty list counts as
    // read.
    if (!m_candidates)
        m_candidates = co_await m_readCandidates();
    // The queued writes must finish first, or the select could miss a move just made. The task is
    // copied because Store may replace m_writing during the wait.
    if (const auto writing = m_writing)
        co_await *writing;
    const auto links = co_await Table::Select(m_links, Matching(ValuesOfLinks(*record)));

    std::vector<NamedItems> left = *m_candidates;
    std::vector<NamedItems> right;
    // A match is taken out of `left`, so a duplicate link finds nothing and adds no second entry.
    // With candidates 3, 5, 8 and links 8, 3, the right side gets 8, 3 and the left keeps 5.
    for (const TablePtr& link : links) {
        const QVariant stored = m_item.Get(*link);
        const auto item = std::ranges::find_if(left, [&](const NamedItems& entry) { return Matches(stored, entry); });
        if (item != left.end()) {
            right.push_back(*item);
            left.erase(item);
        }
    }
    m_shifter->SetCollections(std::move(left), std::move(right));
    m_shifter->SetBusy(false);
}

void LinkShifter::Clear()
{
    m_shifter->SetCollections({}, {});
}

Handler LinkShifter::Store(NamedItems item, bool linked)
{
    const QVariant key = KeyOf(item);
    if (!Record() || m_storing.contains(key))
        co_return;
    // Another record may be bound while the write waits, so the owner is kept for the comparison
    // afterwards.
    const TablePtr owner = Record();
    m_storing << key;
    const OnExit stored(this, [this, key] { m_storing.removeOne(key); });
    std::vector<ColumnValue> values = ValuesOfLinks(*Record());
    values.push_back({m_item.name, key});
    const Task<bool> writing = WriteLink(m_writing, &m_links, std::move(values), linked, m_ignoringCase);
    // Set before the first wait, so that a move asked meanwhile queues behind this one.
    m_writing = writing;
    // A load under way may have read the links before this move.
    if (m_rereading || m_loads > 0)
        Reload();
    // The entry moves only if the same record is still bound, while LinksChanged is emitted for a
    // stored move in either case.
    if (co_await writing) {
        if (Record() == owner)
            m_shifter->Move(item, linked);
        emit LinksChanged();
    } else {
        // Part of a removal may have gone through.
        Reload();
    }
}

} // namespace korvane
