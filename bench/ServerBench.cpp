/*
 * Times how long one order takes to come back by its id from a server in the same process, through
 * a plain HTTP client and through ServerAccess. Each benchmark first fills a fresh temporary
 * database, outside the timed loop, then asks for another id in each round. The city that every
 * row carries is looked for in the answer, so an error answer ends the run instead of counting as
 * a fast one.
 */
#include "protocol/StringZip.h"
#include "protocol/XmlSqlBuilder.h"
#include "server/ApplicationServer.h"
#include "server/Backend.h"
#include "store/ServerAccess.h"
#include "support/Await.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <httplib.h>

namespace korvane {
namespace {

/// A server with this many orders.
std::unique_ptr<server::ApplicationServer> ServerWithOrders(const QTemporaryDir& directory, std::int64_t rowCount)
{
    auto server = std::make_unique<server::ApplicationServer>(
        server::ServerOptions{.dataDirectory = directory.path().toStdString(), .port = 0});
    // The recursion counts from 1 to rowCount, and the benchmarks rely on the ids of the new table
    // running the same way. A rowCount of 0 would still insert one row.
    server->Data().Transact([&] {
        return server->Data().database.Execute(
            {"WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) INSERT INTO KorvaneOrders "
             "(OrderNumber, CustomerName, CustomerCity) SELECT 'A-' || i, 'Kunde ' || i, 'Oldenburg' FROM n",
             {rowCount}});
    });
    return server;
}

/// One order by its id, over HTTP, from building the request to decoding the answer. The client is another's, as a
/// peer of the server would be.
void ServerGetById(benchmark::State& state)
{
    const std::int64_t rowCount = state.range(0);
    // Declared before the server, so that the server is gone before its folder is deleted.
    const QTemporaryDir directory;
    const auto server = ServerWithOrders(directory, rowCount);

    httplib::Client client("127.0.0.1", server->Port());
    client.set_keep_alive(true);
    client.set_tcp_nodelay(true);
    std::int64_t id = 0;
    for (auto _ : state) {
        // 7919 shares no factor with 500 or 50,000, so every order comes up once before one
        // repeats: of 500 orders, ids 420, 339 and 258 come first.
        id = (id + 7919) % rowCount;
        const XmlSqlBuilder request{.TableName = "KorvaneOrders", .Parameters = {{"Id", "=", QString::number(id + 1)}}};
        const httplib::Result result = client.Post("/", request.GetRequestString().toStdString(), "text/plain");
        if (!result || StringZip::DecompressString(result->body).find("Oldenburg") == std::string::npos)
            state.SkipWithError("the order did not come");
    }
}
BENCHMARK(ServerGetById)->Arg(500)->Arg(50'000)->MeasureProcessCPUTime()->UseRealTime()->Unit(benchmark::kMillisecond);

/// The same through the client's own transport, on its event loop.
void ServerGetByIdThroughTheClient(benchmark::State& state)
{
    const std::int64_t rowCount = state.range(0);
    const QTemporaryDir directory;
    const auto server = ServerWithOrders(directory, rowCount);
    ServerAccess::RemoteServerUri = QString("http://127.0.0.1:%1/").arg(server->Port());
    std::int64_t id = 0;
    for (auto _ : state) {
        id = (id + 7919) % rowCount;
        const XmlSqlBuilder request{.TableName = "KorvaneOrders", .Parameters = {{"Id", "=", QString::number(id + 1)}}};
        if (Await(ServerAccess::Send(request)).Utf8.find("Oldenburg") == std::string::npos)
            state.SkipWithError("the order did not come");
    }
}
BENCHMARK(ServerGetByIdThroughTheClient)
    ->Arg(50'000)
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace korvane
