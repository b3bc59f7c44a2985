#pragma once

#include "controls/list/ListPageDefinition.h"
#include "controls/list/ListRequest.h"
#include "core/Handler.h"
#include "ui/Page.h"

class QSplitter;

namespace korvane {

class ListView4Selection;
class RecordEditor;

/// A table's records at the left, and the editor of the selected one beside them. A navigation with an id shows that
/// record alone; one without goes back a level.
class ListPage : public Page
{
    Q_OBJECT

public:
    /// Adds the page to the PageRegistry, and its editor to the RecordRegistry.
    template <class View>
    static void Register(ListPageDefinition definition)
    {
        Register(std::move(definition), [] { return new View; });
    }
    static void Register(ListPageDefinition definition, std::function<RecordEditor*()> createEditor);

    explicit ListPage(ListPageDefinition definition);

    ListView4Selection* List() const { return m_list; }
    RecordEditor* Editor() const { return m_editor; }

    void OnNavigatedTo(int recordId) override;
    Task<> OnLeaving() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ConnectParts();
    void SetColumnWidth(int width);
    void FitListToRoom();
    void LogStep(const QString& step) const;

    Handler Load();
    Handler StoreListSetting();
    Handler ReadRecords(ListRequest request);
    Records<Table> WithEditedRecords(Records<Table> records) const;
    Records<Table> WithAddedRecords(Records<Table> records) const;
    void ShowRecords(Records<Table> records);
    Handler AddNewRecord();

    void Bind(const TablePtr& record);
    Handler Select(int id);
    Handler DrillDown(int id);
    TablePtr SharedWithList(const TablePtr& fresh) const;
    void GoBackOneLevel();
    void ShowList(bool shown);

    const ListPageDefinition m_definition;
    ListView4Selection* m_list;
    RecordEditor* m_editor;
    QSplitter* m_splitter;

    /// All rows of the last request, before the search.
    Records<Table> m_original;
    /// The records that may hold edits which the running request does not see.
    QHash<int, TablePtr> m_edited;
    /// The records inserted since the running request was sent.
    Records<Table> m_added;
    /// What was bound before each drill-down, the latest last.
    Records<Table> m_stacked;
    int m_maxRecords = 0;
    int m_storedPosition = 0;
    bool m_storingSetting = false;
    /// Whether the room was too small for the open list and the editor beside it when last looked.
    bool m_cramped = false;
    /// The list is folded because the room was too small, not by hand.
    bool m_foldedForRoom = false;
    /// While the room folds or opens the list.
    bool m_folding = false;

    LatestLoad m_visit;
    LatestLoad m_request;
    LatestLoad m_binding;
};

} // namespace korvane
