#include "ui/Desktop.h"

#include "core/Format.h"
#include "ui/Layer.h"
#include "ui/Mouse.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QRegularExpression>
#include <QScreen>
#include <QStandardPaths>
#include <QTreeView>

namespace korvane {
namespace {

Desktop* current = nullptr;

/// Qt's file list writes sizes and dates in the machine's language, which need not be German.
class GermanFileList : public QIdentityProxyModel
{
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex& index, int role) const override
    {
        enum { Size = 1, Modified = 3 };
        const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
        const QModelIndex source = mapToSource(index);
        if (role != Qt::DisplayRole || !files || (index.column() != Size && index.column() != Modified))
            return QIdentityProxyModel::data(index, role);
        if (index.column() == Modified)
            return German().toString(files->lastModified(source), "dd.MM.yyyy HH:mm");
        if (files->isDir(source))
            return QString();
        const qint64 size = files->size(source);
        return size < 1024 ? QString("%1 Byte").arg(size)
                           : German().formattedDataSize(size, 1, QLocale::DataSizeTraditionalFormat);
    }
};

/// The documents folder, or the home folder where there is none.
QString StartFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return !documents.isEmpty() && QDir(documents).exists() ? documents : QDir::homePath();
}

/// Qt's own dialog, so that it speaks German whatever the desktop does.
QFileDialog* MakePicker(const QString& title, QFileDialog::FileMode mode, const QString& filter = {})
{
    auto* picker = new QFileDialog(Layer::MainWindow(), title, StartFolder(), filter);
    picker->setOption(QFileDialog::DontUseNativeDialog);
    picker->setProxyModel(new GermanFileList(picker));
    // Qt sizes the columns for its own texts; the German ones are longer.
    if (auto* files = picker->findChild<QFileSystemModel*>())
        QObject::connect(files, &QFileSystemModel::directoryLoaded, picker, [picker] {
            if (auto* list = picker->findChild<QTreeView*>("treeView")) {
                for (int column = 1; column < list->header()->count(); ++column)
                    list->resizeColumnToContents(column);
                // The names take the rest, so that the dates never need a scroll sideways.
                list->header()->setSectionResizeMode(0, QHeaderView::Stretch);
            }
        });
    picker->setFileMode(mode);
    picker->setAttribute(Qt::WA_DeleteOnClose);
    // Qt's own size leaves no room for the German column titles and the dates beside the names.
    const QSize room = picker->screen()->availableSize() - QSize(48, 48);
    picker->resize(QSize(900, 560).boundedTo(room).expandedTo(picker->sizeHint()));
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
