/*
 * Shows the timeline of a record, that is, what is linked to it, with the newest entries first.
 * LinksOf collects the links from both directions, and Describe fills in the texts of the record
 * at the far end. The actions that add something store it first and then reload, provided the
 * panel still shows the record they started from; rows that belong together are written through
 * Together. A double click reaches OpenEntry, which chooses between the note editor, an attachment
 * menu and a page according to the linked table.
 */
#include "features/panels/ObjectJoin.h"

#include "controls/editor/RecordRegistry.h"
#include "core/Format.h"
#include "features/panels/ObjectNote.h"
#include "features/panels/ObjectSelector.h"
#include "store/Generell.h"
#include "store/NewRows.h"
#include "store/files/FileService.h"
#include "store/tables/crm/KorvaneActivity.h"
#include "store/tables/crm/KorvaneAttachment.h"
#include "store/tables/crm/KorvaneNote.h"
#include "store/tables/crm/KorvaneObjectJoin.h"
#include "ui/Buttons.h"
#include "ui/Desktop.h"
#include "ui/Layout.h"
#include "ui/Menus.h"
#include "ui/Message.h"
#include "ui/Navigator.h"
#include "ui/PageRegistry.h"
#include "ui/StateOverlay.h"
#include "ui/ValueTable.h"

#include <QDragEnterEvent>
#include <QFileInfo>
#include <QMimeData>

namespace korvane {

namespace {

using Link = KorvaneObjectJoin;

// Columns are read by name, so Describe can deal with many tables without casting to each one's
// class.
QString Field(const Table& record, const char* column)
{
    return record.GetField(column).toString();
}

QString PersonTitle(const Table& record)
{
    return Field(record, "FirstName") + " " + Field(record, "LastName") + " / " + Field(record, "City");
}

QString FileTypeFullName(const QString& fileType)
{
    static const QHash<QString, QString> kinds{{"JPG-Datei", "Bild"}, {"EML-Datei", "E-Mail"}};
    // Types that are not listed come back unchanged: "JPG-Datei" becomes "Bild", but "PDF-Datei"
    // stays. The keys match exactly, which fits the upper-case suffix that StoreFile writes.
    return kinds.value(fileType, fileType);
}

/// What an entry says about the record on the other side of its link.
void Describe(Link& link, const TablePtr& record)
{
    const Table& joined = *record;
    const QString table = link.JoinObjectName();
    if (table == u"KorvaneNote") {
        // A note gets no title here, so its entry in the list shows the first line of its content
        // instead.
        link.JoinObjectContent = Field(joined, "Content");
    } else if (table == u"KorvaneCustomer") {
        link.JoinObjectTitle = Field(joined, "Name") + " / " + Field(joined, "City");
    } else if (table == u"KorvaneActivity") {
        link.JoinObjectTitle = Field(joined, "Name");
        link.JoinObjectContent = Field(joined, "Description");
        // The link keeps the activity itself besides its texts. The cast shares ownership, and
        // gives null if the record is of another class.
        link.Activity = std::dynamic_pointer_cast<KorvaneActivity>(record);
    } else if (table == u"KorvaneEmployee" || table == u"KorvanePerson") {
        link.JoinObjectTitle = PersonTitle(joined);
    } else if (table == u"KorvaneAttachment") {
        link.JoinObjectTitle = FileTypeFullName(Field(joined, "FileType")) + " / " + Field(joined, "Title");
    } else if (table == u"KorvaneOrders") {
        link.JoinObjectTitle = Field(joined, "OrderNumber");
    } else if (table == u"KorvaneCampaign" || table == u"KorvaneOpportunity") {
        link.JoinObjectTitle = Field(joined, "Name");
    }
}

/// The links of a record, with the texts of the other sides, the newest first.
Task<Records<Link>> LinksOf(TablePtr base)
{
    // A link is one row that names its two records in either order, so the record has to be looked
    // for on both sides.
    const QString name = base->Info().Name();
    const Task<Records<Link>> asSecond =
        Table::Select<Link>(Where(&Link::ObjectName2, name).And(&Link::ObjectId2, base->Id));
    Records<Link> links = co_await Table::Select<Link>(Where(&Link::ObjectName1, name).And(&Link::ObjectId1, base->Id));
    std::ranges::move(co_await asSecond, std::back_inserter(links));

    QHash<QString, std::vector<int>> idsByTable;
    for (const KorvaneObjectJoinPtr& link : links) {
        // Tells the link which side the timeline is seen from. This comes before JoinObjectName
        // and JoinObjectId are called, which ask for the opposite side.
        link->OriginalObjectName = name;
        link->OriginalObjectId = base->Id;
        idsByTable[link->JoinObjectName()].push_back(link->JoinObjectId());
    }
    // One query for each table instead of one for each link: thirty notes and ten activities take
    // two queries here, not forty.
    for (const auto& [table, ids] : idsByTable.asKeyValueRange()) {
        // Links to a table that is not known stay in the list, only without texts.
        const TableInfo* info = FindTable(table);
        if (!info)
            continue;
        // Keyed by id, so that neither the order of the result nor a gap in it matters. A link
        // whose record did not come back, for instance because it was deleted, keeps its place
        // without texts.
        QHash<int, TablePtr> joined;
        for (const TablePtr& record : co_await Table::GetByIds(*info, ids))
            joined.insert(record->Id, record);
        for (const KorvaneObjectJoinPtr& link : links) {
            if (link->JoinObjectName() == table && joined.contains(link->JoinObjectId()))
                Describe(*link, joined.value(link->JoinObjectId()));
        }
    }
    // Sorting has to wait until both directions are in one list. It is stable, so links created at
    // the same time keep the order in which they were read.
    std::ranges::stable_sort(links, std::greater{}, &Link::Created);
    co_return links;
}

/// The row that names the file on the server, the link that shows it, and then the file itself: a refused row
/// leaves no file behind that nothing names.
Task<> StoreFile(NewRows* rows, TablePtr base, QString path)
{
    const QFileInfo file(path);
    // Prepared once for two places: before anything is written, when the file cannot be read, and
    // at the end, when the transfer fails.
    const Error notSent("Die Datei „" + file.fileName() + "“ konnte nicht auf den Server übertragen werden.");
    // Opening is only a trial, made before the first insert so that an unreadable file costs no
    // rows. The QFile is closed again at the end of the if statement, before the transfer needs
    // the path.
    if (QFile readable(path); !file.isFile() || !readable.open(QIODevice::ReadOnly))
        throw notSent;
    // A file's display type is its extension, which FileTypeFullName turns into "Bild" or "E-Mail".
    const QString fileType = file.suffix().isEmpty() ? QString("Datei") : file.suffix().toUpper() + "-Datei";
    const auto attachment = std::make_shared<KorvaneAttachment>();
    attachment->Created = LocalTime::Now();
    attachment->CreatedBy = Generell::UserName;
    // For "plan.tar.gz" the extension becomes ".gz", the title "plan.tar" and the type "GZ-Datei":
    // suffix() takes what follows the last dot, completeBaseName() everything before it.
    attachment->OriginalFilename = file.fileName();
    attachment->FileExtension = file.suffix().isEmpty() ? QString("") : "." + file.suffix();
    attachment->Title = file.completeBaseName();
    attachment->Description = attachment->FileType = fileType;
    co_await rows->Insert(attachment);
    // The name on the server contains the row's id, which exists only after the insert; hence the
    // second write. Id 12 gives "KORFILE_12", which the transfer below reads from the attachment.
    co_await attachment->SaveValues({{&KorvaneAttachment::Filename, "KORFILE_" + QString::number(attachment->Id)}});
    co_await rows->Insert(Link::From(*base, attachment->Info().Name(), attachment->Id));
    // Any answer but "OK" counts as a failure. The exception leaves through Together, which has
    // the rows inserted so far to take back.
    if (co_await FileService::SendFileToServer(path, attachment->Filename) != u"OK")
        throw notSent;
}

Task<> LinkNewNote(NewRows* rows, TablePtr base, int noteId)
{
    // The note's editor has already stored it, so an object with nothing but its id is enough
    // here. It is adopted before the link is inserted, so that a refused link takes the note with
    // it.
    const auto note = std::make_shared<KorvaneNote>();
    note->Id = noteId;
    rows->Adopt(note);
    co_await rows->Insert(Link::From(*base, note->Info().Name(), noteId));
}

} // namespace

/// The entries of the timeline; a file dropped onto it becomes an attachment.
class TimelineList : public ValueTable<KorvaneObjectJoinPtr>
{
public:
    TimelineList()
        : ValueTable("listView",
                     {{.title = "Zeitraum", .text = [](const auto& link) { return link->MonthName(); }, .width = 100},
                      {.title = "Eintrag",
                       .text = [](const auto& link) { return Entry(*link); },
                       .icon = [](const auto& link) { return ui::Icon(ui::IconNameOfGlyph(link->ObjectIcon())); },
                       .toolTip = [](const auto& link) { return link->JoinObjectContent; }},
                      // Room for "20.Mai.2019", whose month has three letters whichever it is.
                      {.title = "Datum", .text = [](const auto& link) { return link->FormattedDate(); }, .width = 100},
                      // Room for "verknüpft durch", a full name and the kind of record; the entry takes the rest.
                      {.title = "Verknüpfung", .text = [](const auto& link) { return link->Column1(); }, .width = 300}})
    {
        setAcceptDrops(true);
        // The drag events of an item view arrive at its viewport, so that has to accept drops as
        // well as the list.
        viewport()->setAcceptDrops(true);
        setDropIndicatorShown(false);
    }

    // Set by ObjectJoin after construction; dropEvent checks for an empty function before calling
    // it.
    std::function<void(QString path)> fileDropped;

protected:
    void dragEnterEvent(QDragEnterEvent* event) override { AcceptFiles(event); }
    // Without this the item view would judge each move by what its model accepts, and could turn
    // down a file that dragEnterEvent had let in.
    void dragMoveEvent(QDragMoveEvent* event) override { AcceptFiles(event); }
    void dropEvent(QDropEvent* event) override
    {
        // Only the first file counts; a folder is no attachment.
        const QList<QUrl> urls = event->mimeData()->urls();
        // AcceptFiles lets in whatever has URLs, a web address included; here the first one must
        // be a local file.
        if (urls.isEmpty() || !urls.first().isLocalFile())
            return;
        const QString path = urls.first().toLocalFile();
        event->acceptProposedAction();
        if (QFileInfo(path).isFile() && fileDropped)
            fileDropped(path);
    }

private:
    // A title "Rückruf" with the content "Montag" and a second line "ab 9 Uhr" gives "Rückruf –
    // Montag". The full content is in the tooltip.
    static QString Entry(const Link& link)
    {
        if (link.JoinObjectTitle.isEmpty())
            return link.JoinObjectContent.section('\n', 0, 0);
        return link.JoinObjectContent.isEmpty()
                   ? link.JoinObjectTitle
                   : link.JoinObjectTitle + " – " + link.JoinObjectContent.section('\n', 0, 0);
    }

    // QDropEvent is a base of both the enter and the move event, so one function serves the two.
    static void AcceptFiles(QDropEvent* event)
    {
        if (event->mimeData()->hasUrls()) {
            event->setDropAction(Qt::CopyAction);
            event->accept();
        }
    }
};

// The lambda of the note button names m_addNote while that very member is being initialised. It
// captures this, so the pointer is read at the click, when it has been set.
ObjectJoin::ObjectJoin()
    : m_list(new TimelineList),
      m_addNote(ui::OnClick(ui::Button("btnShowFolders", "Notiz", "note_add"), this,
                            [this] { EditNote(nullptr, m_addNote); })),
      m_addActivity(ui::OnClick(ui::Button("btnAddActivity", "Aktivität", "event"), this, &ObjectJoin::AddActivity)),
      m_addLink(ui::OnClick(ui::Button("btnAddLink", "Verknüpfung", "link"), this, &ObjectJoin::SelectLink))
{
    QWidget* addFile = ui::OnClick(ui::Button("btnAddFile", "Datei", "attach_file"), this, &ObjectJoin::PickFile);
    QWidget* refresh =
        ui::OnClick(ui::IconButton("btnRefresh", "refresh", "Aktualisieren"), this, [this] { Reload(); });
    m_list->SetKey([](const KorvaneObjectJoinPtr& link) { return link->Id; });
    m_list->SetEmptyText(
        "timeline", "Noch nichts verknüpft",
        "Legen Sie eine Notiz an, verknüpfen Sie einen Datensatz, oder ziehen Sie eine Datei hierher.");
    m_list->setToolTip("Ein Doppelklick öffnet den Eintrag.");
    m_list->fileDropped = [this](const QString& path) { AddFile(path); };
    // The rectangle is in the viewport's coordinates; ShowAttachmentMenu converts it to the
    // screen's.
    connect(m_list, &ValueTableBase::RowActivated, this, [this] {
        if (const auto link = m_list->Current())
            OpenEntry(*link, m_list->visualRect(m_list->currentIndex()));
    });
    // Close together, so that the editors that show the links fit beside an open list and the chat at 1366.
    ui::Column{ui::Row{m_addNote, m_addActivity, m_addLink, addFile, ui::Stretch(), refresh}.Spacing(theme::Gap / 2),
               ui::Grow(m_list)}
        .AttachTo(this);
}

Handler ObjectJoin::Load(TablePtr record)
{
    const BusyScope busy(m_list->State());
    m_list->SetRows(co_await LinksOf(record));
}

void ObjectJoin::Clear()
{
    // An entry still being opened belongs to the old record, like the rows.
    m_opening.Cancel();
    m_list->SetRows({});
}

void ObjectJoin::EditNote(const KorvaneNotePtr& note, QWidget*, const QRect&)
{
    const TablePtr base = Record();
    if (!base)
        return;
    // The lambda captures nothing and gets everything as parameters, because those are copied into
    // the coroutine's frame. Captures would be gone with the lambda object at the end of this
    // statement, while the dialog is still open.
    [](ObjectJoin* self, TablePtr base, KorvaneNotePtr note) -> Handler {
        // No value means that nothing is to be done, 0 that an existing note was edited and needs
        // no link, and any other number is the id of a new note.
        const std::optional<int> newId = co_await (new ObjectNote(note))->ShowAsync();
        if (!newId)
            co_return;
        // A new note that gets no link would stand nowhere, so it goes again.
        if (*newId != 0)
            co_await Together([=](NewRows* rows) { return LinkNewNote(rows, base, *newId); });
        // The user may have moved to another record while the dialog was open; its timeline has
        // not changed.
        if (self->Record() == base)
            self->Reload();
    }(this, base, note);
}

void ObjectJoin::SelectLink()
{
    if (const TablePtr base = Record()) {
        // The record is fixed before the dialog opens, so the link belongs to the one it was
        // opened from. Without a hit nothing is stored.
        [](ObjectJoin* self, TablePtr base) -> Handler {
            if (const auto hit = co_await (new ObjectSelector)->ShowAsync())
                self->AddLink(base, hit->ObjectName, hit->Id);
        }(this, base);
    }
}

Handler ObjectJoin::AddLink(TablePtr base, QString objectName, int objectId)
{
    // The link is stored whatever the panel shows by then; only the reload depends on it.
    co_await Link::From(*base, objectName, objectId)->Insert();
    if (Record() == base)
        Reload();
}

Handler ObjectJoin::AddActivity()
{
    const TablePtr base = Record();
    if (!base)
        co_return;
    const KorvaneActivityPtr activity = KorvaneActivity::About(*base);
    // Has to finish before Drill, which needs the id that the activity gets when it is stored. The
    // page opens even if the panel has moved on to another record.
    co_await Link::InsertLinked(base, activity);
    if (Record() == base)
        Reload();
    Drill(activity->Info().Name(), activity->Id);
}

Handler ObjectJoin::PickFile()
{
    const QString path = co_await Desktop::Current().PickFile();
    // An empty path means that no file was picked.
    if (!path.isEmpty())
        AddFile(path);
}

Handler ObjectJoin::AddFile(QString path)
{
    // Read only now, after the file dialog has closed, so a picked file goes to the record shown
    // at that moment, just like a dropped one.
    const TablePtr base = Record();
    if (!base)
        co_return;
    // The lambda is no coroutine itself. It passes its copies by value to StoreFile, whose frame
    // then owns them across the awaits.
    co_await Together([=](NewRows* rows) { return StoreFile(rows, base, path); });
    if (Record() == base)
        Reload();
}

Handler ObjectJoin::OpenEntry(KorvaneObjectJoinPtr link, QRect area)
{
    co_await m_opening.Begin();
    const QString table = link->JoinObjectName();
    if (table == u"KorvaneNote") {
        // Read again instead of using the text in the list, so that the editor starts from what is
        // stored now. Id 0 marks a note that no longer exists.
        const auto note = co_await Table::Get<KorvaneNote>(link->JoinObjectId());
        if (note->Id == 0)
            throw Error("Die Notiz ist nicht mehr vorhanden.");
        EditNote(note, m_list, area);
    } else if (table == u"KorvaneAttachment") {
        ShowAttachmentMenu(link, area);
    } else {
        Drill(table, link->JoinObjectId());
    }
}

void ObjectJoin::ShowAttachmentMenu(const KorvaneObjectJoinPtr& link, const QRect& area)
{
    ui::ShowMenu(this, m_list->viewport()->mapToGlobal(area.bottomLeft()),
                 {{"menuShowAttachment", "Öffnen", "open_in_new",
                   [link] { Detach(FileService::DownloadAndOpenFile(link->JoinObjectId())); }},
                  {"menuDeleteAttachment", "Verknüpfung löschen", "link_off", [this, link] { Unlink(link); }}});
}

Handler ObjectJoin::Unlink(KorvaneObjectJoinPtr link)
{
    if (!co_await ui::Ask("Soll diese Verknüpfung gelöscht werden?", "Löschen"))
        co_return;
    // Only the link is removed here; no call is made for the attachment's row or its file.
    co_await link->Remove();
    Reload();
}

Handler ObjectJoin::Drill(QString objectName, int objectId)
{
    const QString page = RecordRegistry::PageName(objectName);
    // Not every linked table has a page. For one without, a double click does nothing and reports
    // no error.
    if (page.isEmpty() || !PageRegistry::Contains(page))
        co_return;
    Navigator::Current().Navigate(page, objectId);
}

} // namespace korvane
