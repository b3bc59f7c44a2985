/*
 * Command line program that fills a server with demo data and reports the result in its exit code.
 * main reads the options, stores the server's address and queues FillAndQuit, which runs inside
 * the event loop and ends it after success or failure.
 */
#include "core/Error.h"
#include "demo/DemoData.h"
#include "store/ServerAccess.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTimer>

#include <iostream>

namespace {

using namespace korvane;

Task<> FillAndQuit(demo::DemoSize size)
{
    try {
        const demo::DemoData data = co_await demo::Fill(
            size, [](const QString& subject) { std::cout << subject.toStdString() << " …" << std::endl; });
        std::cout << "Fertig: " << data.technicians.size() << " Techniker, " << data.customers.size() << " Kunden, "
                  << data.orders.size() << " Aufträge, " << data.visits.size() << " Einsätze.\n"
                  << "Anmeldung als admin oder dispo, ohne Kennwort.\n";
        QCoreApplication::exit(EXIT_SUCCESS);
    } catch (const std::exception& error) {
        // Whoever runs the filler reads its standard error, so any failure is told in its own words.
        std::cerr << "korvane-demo: " << error.what() << '\n';
        QCoreApplication::exit(EXIT_FAILURE);
    }
}

} // namespace

int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    const QCommandLineOption server("server", "Address of the server, such as http://127.0.0.1:8080/.", "URL");
    const QCommandLineOption large("large", "Make enough data for load tests.");
    QCommandLineParser parser;
    parser.setApplicationDescription("Fills an empty Korvane server with a demo company");
    parser.addHelpOption();
    parser.addOptions({server, large});
    parser.process(application);
    // process() has already ended the program for --help or an unknown option. showHelp does not
    // return either, so the code below has an address.
    if (parser.value(server).isEmpty())
        parser.showHelp(EXIT_FAILURE);

    ServerAccess::RemoteServerUri = parser.value(server);
    // Started from the event loop, since QCoreApplication::exit has no effect before exec runs: a
    // fill that failed at once would otherwise leave the program waiting.
    QTimer::singleShot(
        0, [size = parser.isSet(large) ? demo::LargeSize : demo::NormalSize] { Detach(FillAndQuit(size)); });
    return QCoreApplication::exec();
}
