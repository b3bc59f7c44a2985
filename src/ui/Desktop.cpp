/*
 * Does what the program asks of the desktop: picking files and folders, opening addresses and
 * handing over mails. Each picker is built by MakePicker and opened by Pick, which waits until the
 * dialog has been deleted; PickOne narrows the list to one path, and a cancelled dialog gives an
 * empty result. A mail goes from WriteMail through ComposeMail to OpenUrl, and a dialog offers its
 * text for copying where that fails. Instances stack up through `current` and m_previous, so they
 * must be destroyed in the reverse order of their making.
 */
#include "ui/Desktop.h"

#include "core/Format.h"
#include "ui/Buttons.h"
#include "ui/Dialog.h"
#include "ui/FormPanel.h"
#include "ui/Inputs.h"
#include "ui/Labels.h"
#include "ui/Layer.h"
#include "ui/Mouse.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QScreen>
#include <QStandardPaths>
#include <QTreeView>

namespace korvane {
namespace {

// The newest living instance, which Desktop::Current() hands out; null until one is made.
Desktop* current = nullptr;

/// Qt's file list writes sizes and dates in the machine's language, which need not be German.
class GermanFileList : public QIdentityProxyModel
{
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex& index, int role) const override
    {
        // Column numbers of QFileSystemModel. Other columns and roles pass through unchanged, as
        // does everything when the source is another kind of model.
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
        // 1023 stays "1023 Byte"; from 1024 on the size is divided by powers of 1024 and gets one
        // decimal, so 1536 shows as 1,5 of the next unit.
        return size < 1024 ? QString("%1 Byte").arg(size)
                           : German().formattedDataSize(size, 1, QLocale::DataSizeTraditionalFormat);
    }
};

/// The documents folder, or the home folder where there is none.
QString StartFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // The empty path needs its own test, since QDir reads it as the current folder, which exists.
    return !documents.isEmpty() && QDir(documents).exists() ? documents : QDir::homePath();
}

/// Qt's own dialog, so that it speaks German whatever the desktop does.
QFileDialog* MakePicker(const QString& title, QFileDialog::FileMode mode, const QString& filter = {})
{
    auto* picker = new QFileDialog(Layer::MainWindow(), title, StartFolder(), filter);
    // Set before the rest: the proxy model and the children looked up below belong to Qt's own
    // widgets, which a native dialog does not use.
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
    // Pick relies on this: it resumes when the picker is destroyed, so a picker that outlived its
    // closing would leave the caller waiting.
    picker->setAttribute(Qt::WA_DeleteOnClose);
    // Qt's own size leaves no room for the German column titles and the dates beside the names.
    const QSize room = picker->screen()->availableSize() - QSize(48, 48);
    // The size hint is applied last and so wins over the screen: with 800 x 600 available, the
    // room is 752 x 552, and the picker gets that unless its hint is larger.
    picker->resize(QSize(900, 560).boundedTo(room).expandedTo(picker->sizeHint()));
    return picker;
}

Task<QStringList> Pick(QFileDialog* picker)
{
    const ArrowCursor asking;
    // Filled on acceptance, while the picker still exists, and read after it has gone. Without
    // acceptance the list stays empty.
    const auto paths = std::make_shared<QStringList>();
    Deferred<> gone;
    QObject::connect(picker, &QDialog::accepted, picker, [=] { *paths = picker->selectedFiles(); });
    // Queued, so that the waiting code resumes from the event loop and not inside the picker's
    // destructor. The receiver is qApp because the picker itself is going.
    QObject::connect(picker, &QObject::destroyed, qApp, [gone] { gone.Resolve(); }, Qt::QueuedConnection);
    picker->open();
    co_await gone.Result();
    co_return *paths;
}

Task<QString> PickOne(QFileDialog* picker)
{
    // value(0) gives an empty string for an empty list, which is how callers see a cancelled
    // choice.
    co_return (co_await Pick(picker)).value(0);
}

QLineEdit* ReadOnlyLine(const QString& name, const QString& text)
{
    QLineEdit* line = ui::LineEdit(name);
    line->setText(text);
    line->setReadOnly(true);
    return line;
}

/// A mail that no program took, shown so that it can be copied into one.
class UnopenedMail : public Dialog
{
public:
    UnopenedMail(const QString& recipient, const QString& subject, const QString& body, const QString& done)
        : Dialog("Mail nicht geöffnet")
    {
        SetIcon("mail", theme::Tone::Warning);
        QPlainTextEdit* text = ui::TextArea("mailBody", 8);
        text->setPlainText(body);
        text->setReadOnly(true);
        const QString reason = "Auf diesem Rechner ist kein Mailprogramm eingerichtet, das die Mail an " + recipient +
                               " öffnen könnte. Sie können sie von hier kopieren und selbst senden.";
        SetBody(ui::Column{ui::Named("textBlock", ui::Paragraph(done.isEmpty() ? reason : done + "\n\n" + reason)),
                           new FormPanel{{"An", ReadOnlyLine("mailRecipient", recipient)},
                                         {"Betreff", ReadOnlyLine("mailSubject", subject)},
                                         ui::Wide("Text", text)}}
                    .Spacing(theme::Padding));
        SetPreferredSize(560);
        // The button copies this text, built once with recipient and subject, rather than the body
        // field alone.
        const QString whole = "An: " + recipient + "\nBetreff: " + subject + "\n\n" + body;
        AddSideButton(ui::OnClick(ui::Button("btnCopyMail", "Alles kopieren", "content_copy"), this,
                                  [whole] { QApplication::clipboard()->setText(whole); }));
        SetDefaultButton(AddCancelButton("Schließen", "btnClose"));
    }
};

} // namespace

// Takes over as the current instance and remembers the one before. With A made first and then B,
// `current` is B until B goes, and then A again.
Desktop::Desktop() : m_previous(std::exchange(current, this)) {}

QString Desktop::FileType(const QString& extension)
{
    // "pdf" gives "PDF-Datei (*.pdf)", a filter from which PickSaveFile can read the suffix.
    return QString("%1-Datei (*.%2)").arg(extension.toUpper(), extension.toLower());
}

Desktop::~Desktop()
{
    current = m_previous;
}

Desktop& Desktop::Current()
{
    // The constructor enters the object in `current`, so declaring it is enough. It is not made
    // while another instance is current.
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
    // The first pattern found counts, so the filter goes before the suggested name: "PDF-Datei
    // (*.pdf)" gives "pdf", while an empty filter with "liste.csv" gives "csv". Choosing another
    // filter later sets the suffix anew.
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
    // Subject and body are encoded so that an & or a line break in them cannot end the field: "A &
    // B" becomes "A%20%26%20B". In the recipient @ and the comma stay, so that several addresses
    // remain separate.
    return OpenUrl(QUrl::fromEncoded("mailto:" + QUrl::toPercentEncoding(recipient, "@,") + "?subject=" +
                                     QUrl::toPercentEncoding(subject) + "&body=" + QUrl::toPercentEncoding(body)));
}

// The texts are taken by value because the coroutine may be suspended while the caller's own
// strings go. `done` is used only when the mail could not be opened; it then stands above the
// reason.
Task<> Desktop::WriteMail(QString recipient, QString subject, QString body, QString done)
{
    if (!ComposeMail(recipient, subject, body))
        co_await (new UnopenedMail(recipient, subject, body, done))->ShowAsync();
}

} // namespace korvane
