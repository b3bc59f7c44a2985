#pragma once

#include "controls/editor/RecordPanel.h"
#include "controls/inputs/NamedItems.h"

namespace korvane {

class Shifter;

/// A Shifter over the rows that link the bound record to others. A move is stored at once, and the entry moves once
/// the server has taken it; a refusal is reported and leaves the entry where it was.
///
///     using Link = KorvaneQualification2Employee;
///     new LinkShifter(&Link::EmployeeId, &Link::QualificationId, LinkShifter::Rows<KorvaneQualification>())
class LinkShifter : public RecordPanel
{
    Q_OBJECT

public:
    /// What can be linked; it is asked once.
    using Candidates = std::function<Task<std::vector<NamedItems>>()>;
    using Namer = std::function<QString(const Table&)>;

    /// `owner` takes the bound record's id. `item` takes the entry's id or, if it is a text, its technical name. Where
    /// the owner is the link's ObjectId, its ObjectName is the bound record's table.
    template <class Link, Scalar T>
    LinkShifter(int Link::* owner, T Link::* item, Candidates candidates)
        : LinkShifter(Link::StaticInfo(), ColumnOf(owner), ColumnOf(item), std::move(candidates))
    {}
    LinkShifter(const TableInfo& links, const Column& owner, const Column& item, Candidates candidates);

    /// All rows of a table, by their usual names or by `name`.
    template <class R>
    static Candidates Rows(Namer name = {})
    {
        return Rows(R::StaticInfo(), std::move(name));
    }
    static Candidates Rows(const TableInfo& table, Namer name = {});
    static Candidates Fixed(std::vector<NamedItems> items);

    LinkShifter* Named(const QString& objectName);
    LinkShifter* Captions(const QString& left, const QString& right);
    /// A value that all the links have, such as the ObjectName of the candidates.
    LinkShifter* Having(ColumnValue value);
    /// Reads the links again after each move, so that an entry returns to its place among the candidates.
    LinkShifter* Rereading();
    /// Text keys match whatever their letter case, as the shell reads them: a link is shown and revoked although it
    /// was stored as "orderspage".
    LinkShifter* IgnoringCase();

signals:
    /// A move has been stored.
    void LinksChanged();

protected:
    Handler Load(TablePtr record) override;
    void Clear() override;

private:
    std::vector<ColumnValue> ValuesOfLinks(const Table& record) const;
    QVariant KeyOf(const NamedItems& item) const;
    bool Matches(const QVariant& stored, const NamedItems& item) const;
    Handler Store(NamedItems item, bool linked);

    const TableInfo& m_links;
    const Column& m_owner;
    const Column& m_item;
    Candidates m_readCandidates;
    std::optional<std::vector<NamedItems>> m_candidates;
    std::vector<ColumnValue> m_fixedValues;
    Shifter* m_shifter;
    /// The last of the writes, each of which waits for the one before it.
    std::optional<Task<bool>> m_writing;
    /// The keys of the moves being stored; a second click on one of them is not stored twice.
    QVariantList m_storing;
    bool m_rereading = false;
    bool m_ignoringCase = false;
    int m_loads = 0;
};

} // namespace korvane
