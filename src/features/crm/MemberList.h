#pragma once

#include "controls/editor/RecordPanel.h"
#include "ui/ValueTable.h"

class QLabel;
class QLineEdit;

namespace korvane {

/// What the member customers and the member persons of a campaign differ in.
struct MemberDefinition
{
    QString name;
    QString heading;
    /// The link rows, with a CampaignId and the column that names the member.
    const TableInfo* links;
    QString memberColumn;
    const TableInfo* members;
    ValueTable<TablePtr>::Columns columns;
    /// Asks the user for members; empty when cancelled.
    std::function<Task<std::vector<int>>()> pick;
    bool searchable = false;
    /// Members stay once the campaign has waves, since those have given them responses.
    bool keptOnceWaves = false;
};

/// The members of the bound campaign. Adding skips those that are members already, whatever the search shows.
class MemberList : public RecordPanel
{
    Q_OBJECT

public:
    explicit MemberList(MemberDefinition definition);

    /// The member ids of a campaign, in the order of their links, each once.
    static Task<std::vector<int>> MemberIds(const TableInfo& links, QString memberColumn, int campaignId);

protected:
    Handler Load(TablePtr record) override;
    void Clear() override;

private:
    void Show();
    Handler Add();
    Handler Remove();

    const MemberDefinition m_definition;
    ValueTable<TablePtr>* m_list;
    QLabel* m_header;
    QLineEdit* m_search = nullptr;
    Records<Table> m_all;
};

} // namespace korvane
