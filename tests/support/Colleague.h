#pragma once

#include "store/Generell.h"
#include "store/Table.h"
#include "support/Await.h"

#include <QScopeGuard>

#include <utility>

namespace korvane {

/// A second user at a client of their own on the same server: what runs in `Do` is read and written through the real
/// store under the colleague's name, on records of its own. Call it while the signed-in client is idle, since the
/// event loop runs meanwhile.
class Colleague
{
public:
    explicit Colleague(QString userName, int userId = 2) : m_userName(std::move(userName)), m_userId(userId) {}

    template <class Act>
    void Do(Act act) const
    {
        const QString signedIn = std::exchange(Generell::UserName, m_userName);
        const int signedInId = std::exchange(Generell::UserId, m_userId);
        const auto restore = qScopeGuard([&] {
            Generell::UserName = signedIn;
            Generell::UserId = signedInId;
        });
        Await(act());
    }

    /// Reads the row as it is stored now, sets these values and saves it, as the colleague's editor would.
    template <class R>
    void Change(int id, std::vector<ColumnValue> values) const
    {
        Do([&]() -> Task<> {
            const auto record = co_await Table::Get<R>(id);
            record->ShallowCopy();
            for (const auto& [column, value] : values)
                record->SetField(column.name, value.value);
            co_await record->SaveChecked();
        });
    }

    const QString& UserName() const { return m_userName; }

private:
    QString m_userName;
    int m_userId;
};

} // namespace korvane
