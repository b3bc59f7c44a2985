#pragma once

#include "demo/DemoData.h"

namespace korvane::demo {

/// New records that wait to be inserted together. They have their ids once Insert has ended.
class Batch
{
public:
    explicit Batch(const DemoData& data) : m_data(data) {}

    /// A new record, which belongs to the demo company if its table has a CompanyId. Set `Created` to date it back.
    template <class R>
    std::shared_ptr<R> New()
    {
        auto record = std::make_shared<R>();
        Add(record);
        return record;
    }

    void Add(const TablePtr& record);

    /// Inserts what was made since the last call, in that order.
    Task<> Insert();

private:
    const DemoData& m_data;
    std::vector<TablePtr> m_waiting;
};

} // namespace korvane::demo
