// The server's handling of one request, on a database with every table, in a folder of its own.
//
// Everything the server writes lies below its data directory, which is a new temporary folder; the process works in
// it, with its home and temporary folder there too, so that no relative path can reach further. The mail queue does
// not run. The database lives as long as the process, so one input finds what earlier ones have written.

#include "FuzzSupport.h"
#include "protocol/RequestString.h"
#include "protocol/XmlSqlBuilder.h"
#include "server/Backend.h"
#include "server/Commands.h"
#include "server/Request.h"

#include <QTemporaryDir>

#include <memory>

using namespace korvane;

namespace {

QTemporaryDir* folder = nullptr;
std::unique_ptr<server::Backend> backend;

std::string Answer(std::string_view requestString)
{
    try {
        return server::Execute(*backend, server::Request(requestString));
    } catch (const std::exception&) {
        return "NOK"; // no request, as ApplicationServer answers it
    }
}

void Add(const QString& table, std::vector<XmlSqlParameter> values)
{
    const XmlSqlBuilder insert{.CommandType = XmlSqlBuilder::CommandTypeEnum::INSERT,
                               .TableName = table,
                               .Parameters = std::move(values),
                               .RemoteUri = "http://127.0.0.1/"};
    fuzz::Require(Answer(insert.GetRequestString().toStdString()) != "NOK");
}

/// A few rows for queries, merges and the search for the nearest orders to find.
void AddRows()
{
    Add("KorvaneCustomer", {{"Name", {}, "Müller GmbH"}, {"City", {}, "Köln"}, {"Zip", {}, "50667"}});
    Add("KorvaneCustomer", {{"Name", {}, "Ärzte am Ring"}, {"City", {}, "Bonn"}});
    Add("KorvaneEmployee", {{"LastName", {}, "Berg"}, {"Lat", {}, "50.9"}, {"Lng", {}, "6.9"}});
    Add("KorvaneOrders", {{"OrderNumber", {}, "A-1"},
                          {"CustomerId", {}, "1"},
                          {"OrderState", {}, "1"},
                          {"CustomerLat", {}, "50.94"},
                          {"CustomerLng", {}, "6.96"},
                          {"TimeNeeded", {}, "60"},
                          {"EarliestDate", {}, "2018-07-10 08:00:00"}});
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    fuzz::StartApplication<QCoreApplication>(argc, argv);
    folder = new QTemporaryDir(QDir::tempPath() + "/korvane-request-fuzzer-XXXXXX");
    fuzz::Require(folder->isValid() && QDir::setCurrent(folder->path()));
    for (const char* variable : {"HOME", "TMPDIR", "XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME"})
        qputenv(variable, folder->path().toUtf8());
    backend = std::make_unique<server::Backend>(folder->filePath("data").toStdString(), false);
    AddRows();
    std::atexit([] {
        backend.reset();
        delete folder;
    });
    return 0;
}

// An input is the command word, a line end and the XML, which go into a request string as the client builds it. An
// input that is a request string already, as an address with "?" in its first line, goes to the server as it is.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view input = fuzz::Bytes(data, size);
    const std::string_view firstLine = input.substr(0, input.find('\n'));
    if (firstLine.find('?') != std::string_view::npos) {
        Answer(input);
    } else {
        const std::string_view xml = input.substr(std::min(input.size(), firstLine.size() + 1));
        const QString word = QString::fromUtf8(firstLine.data(), qsizetype(firstLine.size()));
        Answer(BuildRequestString("http://127.0.0.1/", word, QString::fromUtf8(xml.data(), qsizetype(xml.size())))
                   .toStdString());
    }
    return 0;
}
