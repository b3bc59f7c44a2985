#pragma once

#include "store/Generell.h"
#include "store/Table.h"
#include "support/TestServer.h"
#include "support/Testing.h"

namespace korvane {

/// A real server with all tables and the order states, and a client on which the administrator "dispo" (user 1, all
/// companies) is signed in. The sign-in is the client's state alone: the user table is empty.
class StoreTest : public testing::Test
{
public:
    StoreTest();
    ~StoreTest() override;

    /// Inserts a row with these values and returns it with the server's stamps: `Add<R>({{&R::Name, "Nord"}})`.
    template <class R>
    static std::shared_ptr<R> Add(const std::vector<ColumnValue>& values = {})
    {
        return std::static_pointer_cast<R>(Add(R::StaticInfo(), values));
    }
    static TablePtr Add(const TableInfo& table, const std::vector<ColumnValue>& values);

    /// The row as the server has it now; Id 0 if it is gone.
    template <class R>
    static std::shared_ptr<R> Stored(int id)
    {
        return std::static_pointer_cast<R>(Stored(R::StaticInfo(), id));
    }
    template <class R>
    static std::shared_ptr<R> Stored(const std::shared_ptr<R>& record)
    {
        return std::static_pointer_cast<R>(Stored(record->Info(), record->Id));
    }
    static TablePtr Stored(const TableInfo& table, int id);

    template <class R>
    static Records<R> All(const FilterDef& filter = {}, const QString& orderField = {})
    {
        return Await(Table::Select<R>(filter, orderField));
    }

    /// Reads the user-defined columns, value lists, employees and groups again, as a login does.
    static void ReloadCaches();
    /// Runs the event loop until no request is under way and no answer is being read.
    static void Settle();

    TestServer server;
};

} // namespace korvane
