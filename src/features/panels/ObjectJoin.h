#pragma once

#include "controls/editor/RecordPanel.h"
#include "store/RecordPtrs.h"

namespace korvane {

class TimelineList;

/// The timeline of everything that is linked to the bound record, of whatever table: notes, activities, files and other
/// records, the newest first. It opens linked records by itself.
///
///     AddTab("Verknüpfungen", new ObjectJoin);
class ObjectJoin : public RecordPanel
{
    Q_OBJECT

public:
    ObjectJoin();

    void SetButtonNewActivityVisible(bool visible) { m_addActivity->setVisible(visible); }

protected:
    Handler Load(TablePtr record) override;
    void Clear() override;

private:
    void EditNote(const KorvaneNotePtr& note, QWidget* anchor, const QRect& area = {});
    void SelectLink();
    Handler AddLink(TablePtr base, QString objectName, int objectId);
    Handler AddActivity();
    Handler PickFile();
    Handler AddFile(QString path);

    Handler OpenEntry(KorvaneObjectJoinPtr link, QRect area);
    void ShowAttachmentMenu(const KorvaneObjectJoinPtr& link, const QRect& area);
    Handler Unlink(KorvaneObjectJoinPtr link);
    Handler Drill(QString objectName, int objectId);

    TimelineList* m_list;
    QWidget* m_addNote;
    QWidget* m_addActivity;
    QWidget* m_addLink;
    LatestLoad m_opening;
};

} // namespace korvane
