#include "app/AppShell.h"
#include "app/Registration.h"
#include "core/Version.h"
#include "ui/Brand.h"
#include "ui/Theme.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QScreen>

int main(int argc, char** argv)
{
    using namespace korvane;

    const QApplication application(argc, argv);
    QApplication::setApplicationVersion(InstalledVersion().toString());
    QCommandLineParser parser;
    parser.setApplicationDescription("The Korvane office client");
    parser.addHelpOption();
    parser.addVersionOption();
    parser.process(application);

    theme::Apply();
    QApplication::setWindowIcon(ui::BrandIcon());

    AppShell shell(RegisterFeatures());
    shell.resize(shell.screen()->availableSize());
    shell.showMaximized();
    shell.Login();
    return QApplication::exec();
}
