#pragma once

#include "controls/editor/RecordPanel.h"
#include "features/catalogues/RelationLayout.h"
#include "store/RecordPtrs.h"
#include "ui/ValueTable.h"

class QComboBox;
class QLineEdit;
class QStackedLayout;

namespace korvane {

/// The relations of a registered table to views of the server's database: which view, joined by which pair of
/// columns, and how its columns are shown. A relation is stored by its save button.
class TableMainRelationView : public RecordPanel
{
    Q_OBJECT

public:
    TableMainRelationView();

protected:
    Handler Load(TablePtr record) override;
    void Clear() override;

private:
    Task<> ReadServerNames(QString tableName);
    Handler ShowRelation();
    void Edit(KorvaneTableRelationsPtr relation);
    Handler FillDataGridWithServerData();
    Handler AddRelation();
    Handler SaveRelation();
    void TakeInput();

    ValueTable<KorvaneTableRelationsPtr>* m_relations;
    ValueTable<RelationGridProperty>* m_grid;
    QLineEdit* m_name;
    QComboBox* m_viewName;
    QComboBox* m_fieldName;
    QComboBox* m_viewFieldName;
    QStackedLayout* m_detail;
    KorvaneTableRelationsPtr m_edited;
    LatestLoad m_fill;
};

} // namespace korvane
