#pragma once

#include "store/Table.h"
#include "ui/ValueTable.h"

namespace korvane {

/// A list of records that are saved by a button. Those with unsaved edits carry a pencil and survive a reload.
template <class R>
class DraftList : public ValueTable<std::shared_ptr<R>>
{
public:
    using Base = ValueTable<std::shared_ptr<R>>;

    DraftList(const QString& name, Base::Columns columns) : Base(name)
    {
        columns.push_back(
            {.width = 36,
             .icon = [](const auto& record) { return ui::Icon(record->HasChanges() ? "edit" : "", theme::Warning); },
             .toolTip = [](const auto& record) { return record->HasChanges() ? "Nicht gespeichert" : ""; }});
        this->SetColumns(std::move(columns));
        this->SetKey([](const auto& record) { return record->Id; });
    }

    void Show(Records<R> records)
    {
        for (auto& record : records) {
            const auto shown = std::ranges::find(this->Rows(), record->Id, &R::Id);
            if (shown != this->Rows().end() && (*shown)->HasChanges())
                record = *shown;
            else
                record->ShallowCopy();
        }
        this->SetRows(std::move(records));
    }

    /// Null without a selection.
    std::shared_ptr<R> Record() const { return this->Current().value_or(nullptr); }
};

} // namespace korvane
