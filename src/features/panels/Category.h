#pragma once

#include "controls/editor/RecordPanel.h"
#include "store/RecordPtrs.h"
#include "ui/ValueTable.h"

namespace korvane {

/// The categories of the bound record, each with its value. It offers those that are defined for the record's table.
///
///     AddTab("Kategorien", new Category);
class Category : public RecordPanel
{
    Q_OBJECT

public:
    Category();

protected:
    Handler Load(TablePtr record) override;
    void Clear() override;

private:
    Handler OfferCategories();
    Handler Add(TablePtr record, int categoryId);
    Handler OfferValues();
    Handler SetValue(KorvaneCategory2ObjectPtr assignment, KorvaneCategoryValuesPtr value);
    Handler RemoveSelected();

    ValueTable<KorvaneCategory2ObjectPtr>* m_list;
    QWidget* m_add;
    QWidget* m_remove;
    LatestLoad m_offer;
};

} // namespace korvane
