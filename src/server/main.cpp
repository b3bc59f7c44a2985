/*
 * Starts the server from the command line and keeps it alive until SIGINT or SIGTERM arrives. The
 * stop signals are blocked before Qt and the server come up, then the options are read, and the
 * server lives only inside the try block. Leaving that block, after sigwait or by an exception,
 * destroys the server before main returns the exit code.
 */
#include "server/ApplicationServer.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <csignal>
#include <iostream>

namespace {

korvane::server::ServerOptions ReadOptions(const QCoreApplication& application)
{
    const QCommandLineOption data("data", "Directory of the database and the files.", "DIR");
    const QCommandLineOption port("port", "Port to listen on; 0 takes a free one.", "N", "8080");
    const QCommandLineOption listen("listen", "Address to listen on. The protocol has no login.", "ADDRESS",
                                    "127.0.0.1");
    QCommandLineParser parser;
    parser.setApplicationDescription("Application server for Korvane");
    parser.addHelpOption();
    parser.addOptions({data, port, listen});
    parser.process(application);

    bool isPort = false;
    // toUShort refuses text and numbers above 65535, so 70000 ends in the help text below, while 0
    // passes.
    const int portNumber = parser.value(port).toUShort(&isPort);
    if (parser.value(data).isEmpty() || !isPort)
        parser.showHelp(EXIT_FAILURE);
    return {.dataDirectory = parser.value(data).toStdString(),
            .address = parser.value(listen).toStdString(),
            .port = portNumber};
}

} // namespace

int main(int argc, char** argv)
{
    // Blocked before any thread starts, so that only sigwait below receives them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    const QCoreApplication application(argc, argv);
    const korvane::server::ServerOptions options = ReadOptions(application);
    try {
        const korvane::server::ApplicationServer server(options);
        // The port comes from the server, since with port 0 the options do not hold the one in
        // use.
        std::cout << "Listening on http://" << options.address << ':' << server.Port() << '/' << std::endl;
        int received = 0;
        sigwait(&stopSignals, &received);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << "korvane-server: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
