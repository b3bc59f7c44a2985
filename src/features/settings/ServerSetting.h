#pragma once

#include "core/Handler.h"
#include "ui/Page.h"

class QLineEdit;

namespace korvane {

class Notice;

/// Tries a server address, and hands the server a new database connection. Offered when a login finds no database.
class ServerSetting : public Page
{
    Q_OBJECT

public:
    ServerSetting();

private:
    Handler TryAddress();
    Handler SendConnection();

    QLineEdit* m_address;
    Notice* m_addressResult;
    QLineEdit* m_connection;
    Notice* m_connectionResult;
    LatestLoad m_addressTry;
};

} // namespace korvane
