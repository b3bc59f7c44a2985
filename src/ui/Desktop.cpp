#include "ui/Desktop.h"

#include "ui/Layer.h"
#include "ui/Mouse.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QRegularExpression>
#include <QStandardPaths>

namespace korvane {
namespace {

Desktop* current = nullptr;

QFileDialog* MakePicker(const QString& title, QFileDialog::FileMode mode, const QString& filter = {})
{
    auto* picker = new QFileDialog(Layer::MainWindow(), title, {}, filter);
    picker->setFileMode(mode);
    picker->setAttribute(Qt::WA_DeleteOnClose);
    return picker;
}

Task<QStringList> Pick(QFileDialog* picker)
{
    const ArrowCursor asking;
    const auto paths = std::make_shared<QStringList>();
    Deferred<> gone;
    QObject::connect(picker, &QDialog::accepted, picker, [=] { *paths = picker->selectedFiles(); });
    QObject::connect(picker, &QObject::destroyed, qApp, [gone] { gone.Resolve(); }, Qt::QueuedConnection);
    picker->open();
    co_await gone.Result();
    co_return *paths;
}

Task<QString> PickOne(QFileDialog* picker)
{
    co_return (co_await Pick(picker)).value(0);
}

} // namespace

Desktop::Desktop() : m_previous(std::exchange(current, this)) {}

QString Desktop::FileType(const QString& extension)
{
    return QString("%1-Datei (*.%2)").arg(extension.toUpper(), extension.toLower());
}

Desktop::~Desktop()
{
    current = m_previous;
}

Desktop& Desktop::Current()
{
    if (!current)
        static Desktop real;
    return *current;
}

Task<QString> Desktop::PickFile(QString filter)
{
    return PickOne(MakePicker("Datei auswählen", QFileDialog::ExistingFile, filter));
}

Task<QStringList> Desktop::PickFiles(QString filter)
{
    return Pick(MakePicker("Dateien auswählen", QFileDialog::ExistingFiles, filter));
}

Task<QString> Desktop::PickSaveFile(QString suggestedName, QString filter)
{
    QFileDialog* picker = MakePicker("Speichern unter", QFileDialog::AnyFile, filter);
    picker->setAcceptMode(QFileDialog::AcceptSave);
    picker->setDirectory(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    picker->selectFile(suggestedName);
    const auto useSuffixOf = [picker](const QString& text) {
        picker->setDefaultSuffix(QRegularExpression(R"(\*\.(\w+))").match(text).captured(1));
    };
    useSuffixOf(filter + " *." + QFileInfo(suggestedName).suffix());
    QObject::connect(picker, &QFileDialog::filterSelected, picker, useSuffixOf);
    return PickOne(picker);
}

Task<QString> Desktop::PickFolder()
{
    QFileDialog* picker = MakePicker("Ordner auswählen", QFileDialog::Directory);
    picker->setOption(QFileDialog::ShowDirsOnly);
    return PickOne(picker);
}

bool Desktop::OpenUrl(const QUrl& url)
{
    return QDesktopServices::openUrl(url);
}

bool Desktop::ComposeMail(const QString& recipient, const QString& subject, const QString& body)
{
    return OpenUrl(QUrl::fromEncoded("mailto:" + QUrl::toPercentEncoding(recipient, "@,") + "?subject=" +
                                     QUrl::toPercentEncoding(subject) + "&body=" + QUrl::toPercentEncoding(body)));
}

} // namespace korvane
