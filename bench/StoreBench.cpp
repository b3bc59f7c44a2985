/*
 * Times the client's work on orders without a server: decoding an answer into records and building
 * an update request. The answers are made up from the columns of KorvaneOrders, packed as a
 * response body and kept for the whole process. Each decoding benchmark has a floor beside it that
 * unpacks and walks the same body without making records, so the gap between the two is the cost
 * of the records themselves.
 */
#include "protocol/StringZip.h"
#include "protocol/XmlSqlBuilder.h"
#include "store/tables/orders/KorvaneOrders.h"
#include "store/wire/RecordReader.h"
#include "support/Await.h"

#include <benchmark/benchmark.h>
#include <malloc.h>

namespace korvane {
namespace {

constexpr int OrderCount = 10'000;

/// No text repeats, so the records share nothing.
std::string ValueFor(const Column& column, int row, int position)
{
    // A lookup would need a server.
    if (column.name == u"OrderTypeId" || column.name == u"ServiceRegionId")
        return "0";
    // Texts stay distinct with up to 131 columns, since each row moves the number on by 131:
    // position 3 of row 1 gives "Text 134", position 0 of row 2 "Größe 262".
    switch (column.type) {
    case ColumnType::Integer:
        return std::to_string(row + position);
    case ColumnType::Boolean:
        return std::to_string(row % 2);
    case ColumnType::Double:
        return std::to_string(53 + row / 9973.0);
    case ColumnType::DateTime:
        return LocalTime(2025, 1, 1).AddMinutes(row * 15 + position).ToIso('T').toStdString();
    case ColumnType::Xml:
        // Escaped, so that the parser sees one text value here and not child elements.
        return "&lt;forms>&lt;form id=\"" + std::to_string(row) + "\"/>&lt;/forms>";
    default:
        return (position % 8 == 0 ? "Größe " : "Text ") + std::to_string(row * 131 + position);
    }
}

/// The server's answer to a query of orders that have a value in every column.
std::string EncodeOrders(int count)
{
    std::string xml = "<root>";
    for (int row = 1; row <= count; ++row) {
        xml += "<RECORD>";
        int position = 0;
        for (const Column& column : KorvaneOrders::StaticInfo().Columns()) {
            const std::string name = column.name.toStdString();
            xml += '<' + name + '>' + ValueFor(column, row, position++) + "</" + name + '>';
        }
        xml += "</RECORD>";
    }
    return StringZip::CompressString(xml + "</root>");
}

// Built at the first call and kept, so that the reader and its floor work on the same bytes.
const std::string& EncodedOrders()
{
    static const std::string body = EncodeOrders(OrderCount);
    return body;
}

// Large blocks that malloc maps on their own are missing from uordblks, so hblkhd is added. The
// figure covers the whole process, which makes only differences meaningful.
double HeapMegabytes()
{
    const struct mallinfo2 heap = mallinfo2();
    return double(heap.uordblks + heap.hblkhd) / 1e6;
}

void StoreRead10kOrders(benchmark::State& state)
{
    const std::string& body = EncodedOrders();
    for (auto _ : state) {
        state.PauseTiming();
        const double before = HeapMegabytes();
        state.ResumeTiming();
        auto orders = Await(
            wire::ReadRecords(KorvaneOrders::StaticInfo(), {.emptyTexts = true}, StringZip::DecompressString(body)));
        // Counting and freeing stay off the clock. The heap is read before clear(), while the
        // records still exist, and the counters keep the value of the last round.
        state.PauseTiming();
        state.counters["records"] = double(orders.size());
        state.counters["MB"] = HeapMegabytes() - before;
        orders.clear();
        state.ResumeTiming();
    }
}
BENCHMARK(StoreRead10kOrders)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();

/// What no reader can avoid: Base64, inflating, parsing and a look at every value.
void ReadFloor(benchmark::State& state, const std::string& body)
{
    for (auto _ : state) {
        std::string xml = StringZip::DecompressString(body);
        pugi::xml_document document;
        // Parses inside xml, which is overwritten and must outlive the document, hence a fresh
        // string in each round. With parse_embed_pcdata a value sits in its element rather than in
        // a node of its own.
        document.load_buffer_inplace(xml.data(), xml.size(), pugi::parse_default | pugi::parse_embed_pcdata);
        size_t bytes = 0;
        for (const pugi::xml_node row : document.first_child()) {
            for (const pugi::xml_node value : row)
                bytes += std::strlen(value.child_value());
        }
        benchmark::DoNotOptimize(bytes);
    }
}

void StoreRead10kOrdersFloor(benchmark::State& state)
{
    ReadFloor(state, EncodedOrders());
}
BENCHMARK(StoreRead10kOrdersFloor)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();

/// The client's side of a request without a server: an order's update with every column, as a request string.
void ClientRequestBuilt(benchmark::State& state)
{
    XmlSqlBuilder request{.CommandType = XmlSqlBuilder::CommandTypeEnum::UPDATE,
                          .TableName = "KorvaneOrders",
                          .RemoteUri = "http://127.0.0.1:8080/"};
    int position = 0;
    for (const Column& column : KorvaneOrders::StaticInfo().Columns()) {
        request.Parameters.push_back({.FieldName = column.name,
                                      .FieldValue = QString::fromStdString(ValueFor(column, 1, position++)),
                                      .FieldType = column.TypeText()});
    }
    // The parameters are ready by now, so only the request string and its UTF-8 form are timed.
    for (auto _ : state)
        benchmark::DoNotOptimize(request.GetRequestString().toUtf8());
}
BENCHMARK(ClientRequestBuilt)->Unit(benchmark::kMicrosecond)->UseRealTime()->MeasureProcessCPUTime();

/// And the answer of 1,000 orders decoded into records, beside what no reader of it can avoid.
const std::string& Encoded1000Orders()
{
    static const std::string body = EncodeOrders(1000);
    return body;
}

void ClientAnswerOf1000Orders(benchmark::State& state)
{
    for (auto _ : state) {
        // Nothing is paused here, so freeing the records counts, unlike in StoreRead10kOrders.
        auto orders = Await(wire::ReadRecords(KorvaneOrders::StaticInfo(), {.emptyTexts = true},
                                              StringZip::DecompressString(Encoded1000Orders())));
        benchmark::DoNotOptimize(orders.data());
    }
}
BENCHMARK(ClientAnswerOf1000Orders)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();

void ClientAnswerOf1000OrdersFloor(benchmark::State& state)
{
    ReadFloor(state, Encoded1000Orders());
}
BENCHMARK(ClientAnswerOf1000OrdersFloor)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();

} // namespace
} // namespace korvane
