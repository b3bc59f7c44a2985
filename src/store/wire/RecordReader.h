#pragma once

#include "store/AnswerDocument.h"
#include "store/Table.h"
#include "store/wire/TextPool.h"

#include <unordered_map>

namespace korvane::wire {

/// How an operation fills its records. Callers rely on the differences, since an absent text is never written back.
struct FillRules
{
    /// A text column without a value becomes the empty text, instead of keeping its initial value.
    bool emptyTexts = false;
    bool xmlColumns = true;
    /// Client-side fields are filled from the columns of a joined table.
    bool virtualFields = false;
    bool customFields = false;
    /// A value that cannot be read, or a lookup that fails, leaves its property as it is and is no error.
    bool forgiving = false;
};

/// Turns the rows of an answer into records. Made on the UI thread; Read may then run on any.
class RecordReader
{
public:
    RecordReader(const TableInfo& table, FillRules rules);

    /// Adds the rows of an answer, or of the next slice of one.
    void Read(const AnswerDocument& answer);
    /// Fills the lookup fields and hands the records over.
    Task<Records<Table>> Finish();

private:
    struct Lookup
    {
        const Column* column;
        std::vector<int> ids;
    };

    struct TextHash
    {
        using is_transparent = void;
        size_t operator()(std::string_view text) const { return std::hash<std::string_view>()(text); }
    };

    /// The texts of one column that rows of a large answer repeat in any order, such as a town, a category or the
    /// user who made them, so that those rows share one copy. A column whose texts hardly repeat, such as names or
    /// phone numbers, is soon no longer looked up.
    struct Repeats
    {
        std::unordered_map<std::string, QString, TextHash, std::equal_to<>> texts;
        size_t looked = 0;
        bool isGivenUp = false;
    };

    /// Where the text of an element goes.
    struct Slot
    {
        std::string name;
        const Column* column = nullptr;
        Repeats* repeats = nullptr;
        std::vector<size_t> customFields;
        std::vector<size_t> lookups;
        /// Neighbouring rows often repeat a text, and then share it.
        std::string_view lastText;
        QString lastValue;
    };

    Slot& SlotAt(size_t position, const char* name);
    Slot MakeSlot(const char* name);
    void ReadRow(pugi::xml_node row);
    bool Assign(Slot& slot, Table& record, std::string_view text);
    bool AssignColumn(Slot& slot, Table& record, std::string_view text);
    QString MakeText(std::string_view utf8);
    QString SharedText(Repeats* repeats, std::string_view utf8);

    FillRules m_rules;
    TablePtr m_blank;
    std::vector<Slot> m_slots;
    std::vector<Lookup> m_lookups;
    std::optional<TextPool> m_pool;
    /// By column, over all slices of an answer.
    std::unordered_map<const Column*, Repeats> m_repeats;
    Records<Table> m_records;
};

/// Parses an answer and hands it to `read`; a large one off the UI thread and in slices of rows, with one call each.
Task<> ReadAnswer(std::string utf8, std::function<void(const AnswerDocument&)> read);

Task<Records<Table>> ReadRecords(const TableInfo& table, FillRules rules, std::string utf8);

} // namespace korvane::wire
