/*
 * Turns the XML rows of an answer into records, each a clone of one blank record filled from the
 * row's elements. ReadRecords drives the work: ReadAnswer parses the text and passes documents to
 * Read, then Finish fetches the lookup texts by the ids that were collected on the way. A slot,
 * found by an element's position in its row, says where the text goes. Slots last for one Read,
 * while records, ids, pool and repeated texts carry over from slice to slice.
 */
#include "store/wire/RecordReader.h"

#include "core/Error.h"
#include "core/Heap.h"
#include "core/Log.h"
#include "store/LoV.h"
#include "store/wire/WireText.h"

namespace korvane::wire {

namespace {

// Bytes from which an answer is parsed on the reader thread, and from which ReadRecords asks the
// heap to give memory back.
constexpr size_t LargeAnswer = 128 * 1024;
// Counted per document handed to Read. A full slice has more rows than this, so a sliced answer
// gets its pool with the first slice.
constexpr size_t RowsWorthAPool = 500;
/// About a megabyte of answer.
constexpr size_t RowsPerSlice = 1000;
/// A smaller answer is parsed whole: its nodes take a few megabytes for the moment, where finding the ends of its rows
/// first would add a tenth to its reading.
constexpr size_t SlicedFrom = 8 * 1024 * 1024;
/// A column is looked up until this many of its texts have shown whether they repeat: more than half of them new,
/// and the column's texts are taken as they come.
constexpr size_t TrialTexts = 64;
/// Texts beyond this many in a column are no longer kept for sharing, which bounds what a read keeps beside its rows.
constexpr size_t MostRepeats = 4096;
/// Longer texts are seldom the same.
constexpr size_t LongestRepeat = 256;

// An empty value leaves the target as it was, so an unreadable text keeps what the blank record
// had there; the result tells the caller.
template <class T>
bool SetIfRead(T& target, const std::optional<T>& value)
{
    if (value)
        target = *value;
    return value.has_value();
}

// Parses the text just for the verdict; the tree is dropped at once.
bool IsXmlDocument(std::string_view text)
{
    return pugi::xml_document().load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
}

} // namespace

RecordReader::RecordReader(const TableInfo& table, FillRules rules) : m_rules(rules), m_blank(table.Create())
{
    // A lookup column gets a list of ids instead of a value here, since Finish writes its text.
    // Whatever is set on the blank record reaches every row through Clone.
    for (const Column& column : table.Properties()) {
        if (column.IsLookup())
            m_lookups.push_back({&column, {}});
        else if (rules.emptyTexts && column.IsStored() && column.type == ColumnType::Text)
            column.In<QString>(*m_blank) = "";
    }
}

void RecordReader::Read(const AnswerDocument& answer)
{
    if (answer.Rows().size() >= RowsWorthAPool && !m_pool)
        m_pool.emplace();
    // Reserves for the first slice; later ones let the vector grow.
    if (m_records.empty())
        m_records.reserve(answer.Rows().size());
    for (const pugi::xml_node row : answer.Rows())
        ReadRow(row);
    // The slots hold views into this answer's text in lastText, which must not outlive the
    // document. The next slice builds its slots anew.
    m_slots.clear();
}

void RecordReader::ReadRow(pugi::xml_node row)
{
    Table& record = *m_records.emplace_back(m_blank->Clone());
    // Every row adds an id, 0 until an element supplies one, so that ids[i] belongs to
    // m_records[i] even where the row lacks the element.
    for (Lookup& lookup : m_lookups)
        lookup.ids.push_back(0);

    size_t position = 0;
    for (pugi::xml_node element = row.first_child(); element; element = element.next_sibling()) {
        Slot& slot = SlotAt(position++, element.name());
        const std::string_view text = element.child_value();
        // An empty element counts as absent and keeps the blank record's value. Assign runs under
        // forgiving rules too; these merely suppress the error.
        if (!text.empty() && !Assign(slot, record, text) && !m_rules.forgiving) {
            throw Error(QString("Die Spalte %1.%2 enthält einen unlesbaren Wert.")
                            .arg(record.Info().Name(), QString::fromStdString(slot.name)));
        }
    }
}

/// Rows nearly always have the same columns in the same order, so a name is looked up once per answer.
RecordReader::Slot& RecordReader::SlotAt(size_t position, const char* name)
{
    // Positions rise by one from 0 in each row, so a new one is at most one past the end. If a row
    // of A, B, C is followed by one of A, C, position 1 is remade for C, and again for B when the
    // next row is whole.
    if (position == m_slots.size())
        m_slots.push_back(MakeSlot(name));
    else if (std::strcmp(m_slots[position].name.c_str(), name) != 0)
        m_slots[position] = MakeSlot(name);
    return m_slots[position];
}

// One element can feed a column, several custom fields and several lookups at once. If nothing
// matches, the slot stays empty and its text is ignored without an error.
RecordReader::Slot RecordReader::MakeSlot(const char* name)
{
    Slot slot{.name = name};
    const QString columnName = QString::fromUtf8(name);
    if (const Column* column = m_blank->Info().Find(columnName); column && column->IsScalar() && !column->IsLookup()) {
        if ((column->IsStored() || m_rules.virtualFields) && (column->type != ColumnType::Xml || m_rules.xmlColumns))
            slot.column = column;
        // Entries of an unordered_map keep their address when it grows, so this pointer stays
        // valid, and slots made for a later slice continue with the same texts and counts.
        if (slot.column && slot.column->type == ColumnType::Text)
            slot.repeats = &m_repeats[slot.column];
    }
    // Indexes rather than pointers, because each row writes to the custom fields of its own clone.
    for (size_t index = 0; m_rules.customFields && index < m_blank->customFields.size(); ++index) {
        if (m_blank->customFields[index].FieldName == columnName)
            slot.customFields.push_back(index);
    }
    for (size_t index = 0; index < m_lookups.size(); ++index) {
        if (m_lookups[index].column->seekFieldName == columnName)
            slot.lookups.push_back(index);
    }
    return slot;
}

bool RecordReader::Assign(Slot& slot, Table& record, std::string_view text)
{
    // The results are joined with &=, which does not short-circuit: one unreadable target does not
    // keep the others from being filled.
    bool readable = !slot.column || AssignColumn(slot, record, text);
    for (const size_t index : slot.customFields) {
        CustomField& field = record.customFields[index];
        readable &= SetIfRead(field.FieldValue, ReadValue(field.FieldType, text));
    }
    for (const size_t index : slot.lookups)
        readable &= SetIfRead(m_lookups[index].ids.back(), ReadInteger(text));
    return readable;
}

bool RecordReader::AssignColumn(Slot& slot, Table& record, std::string_view text)
{
    const Column& column = *slot.column;
    switch (column.type) {
    case ColumnType::Integer:
        return SetIfRead(column.In<int>(record), ReadInteger(text));
    case ColumnType::DateTime:
        return SetIfRead(column.In<LocalTime>(record), ReadTime(text));
    case ColumnType::Double:
        return SetIfRead(column.In<double>(record), ReadDouble(text));
    case ColumnType::Boolean:
        // Any text but "1" gives false and is not reported as unreadable.
        column.In<bool>(record) = text == "1";
        return true;
    default:
        // ReadRow passes no empty text, so the first one always differs from the initial lastText.
        // A broken XML text becomes a null string and still counts as readable, so it raises no
        // error even under strict rules.
        if (text != slot.lastText) {
            const bool isBroken = column.type == ColumnType::Xml && !IsXmlDocument(text);
            slot.lastText = text;
            slot.lastValue = isBroken ? QString() : SharedText(slot.repeats, text);
        }
        column.In<QString>(record) = slot.lastValue;
        return true;
    }
}

QString RecordReader::MakeText(std::string_view utf8)
{
    return m_pool ? m_pool->FromUtf8(utf8) : QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
}

QString RecordReader::SharedText(Repeats* repeats, std::string_view utf8)
{
    // A short answer is not worth the lookups.
    if (!m_pool || !repeats || repeats->isGivenUp || utf8.size() > LongestRepeat)
        return MakeText(utf8);
    ++repeats->looked;
    // The transparent hash lets the view be looked up without building a std::string first.
    if (const auto found = repeats->texts.find(utf8); found != repeats->texts.end())
        return found->second;
    const QString text = MakeText(utf8);
    if (repeats->texts.size() < MostRepeats)
        repeats->texts.emplace(utf8, text);
    // The new text is already in the map here. If the 64th text looked up is new and makes 33
    // different ones, the column is given up and its map freed; with 32 it goes on.
    if (repeats->looked == TrialTexts && repeats->texts.size() > TrialTexts / 2) {
        repeats->isGivenUp = true;
        repeats->texts = {};
    }
    return text;
}

// Call it once, after the last Read, since it moves the records out. Texts are matched to records
// by index, so GetItems has to answer in the order of the ids.
Task<Records<Table>> RecordReader::Finish()
{
    for (const auto& [column, ids] : m_lookups) {
        try {
            const auto texts = co_await LoV::GetItems(column->seekTableName, ids, column->seekReturnFieldName);
            for (size_t index = 0; index < texts.size(); ++index)
                column->In<QString>(*m_records[index]) = texts[index];
        } catch (const Error& error) {
            // Under forgiving rules a failed lookup is logged and the next one is still tried.
            if (!m_rules.forgiving)
                throw;
            Log::LogError(error, "RecordReader::Finish");
        }
    }
    co_return std::move(m_records);
}

Task<> ReadAnswer(std::string utf8, std::function<void(const AnswerDocument&)> read)
{
    // A small answer is read on the calling thread, before the coroutine first suspends. Otherwise
    // the lambda may capture by reference, because the parameters live in the coroutine's frame
    // until the awaited work is done.
    if (utf8.size() < LargeAnswer)
        read(AnswerDocument(std::move(utf8)));
    else
        co_await RunInBackground(
            [&] {
                if (utf8.size() < SlicedFrom)
                    read(AnswerDocument(std::move(utf8)));
                else
                    AnswerDocument::ReadInSlices(std::move(utf8), RowsPerSlice, read);
            },
            BackgroundThread::Reader);
}

Task<Records<Table>> ReadRecords(const TableInfo& table, FillRules rules, std::string utf8)
{
    // Taken before utf8 is moved from below.
    const bool isLarge = utf8.size() >= LargeAnswer;
    RecordReader reader(table, rules);
    co_await ReadAnswer(std::move(utf8), [&](const AnswerDocument& answer) { reader.Read(answer); });
    Records<Table> records = co_await reader.Finish();
    // The rows that these replace are given up once the caller has them.
    if (isLarge)
        heap::GiveBackSoon();
    co_return records;
}

} // namespace korvane::wire
