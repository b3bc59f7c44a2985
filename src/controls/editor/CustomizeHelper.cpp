/*
 * Replaces the tagged captions below a widget with the company's stored texts, and lets
 * administrators edit them. SetTag() and KeepOwnCaptions() have to run before the constructor,
 * which installs the event filter on the captions it finds at that moment and then starts the
 * first load. A context menu event leads through eventFilter() to Edit(), whose panel stores
 * through StoreCaption() and then has the captions loaded again.
 */
#include "controls/editor/CustomizeHelper.h"

#include "controls/editor/CustomizeTextBlock.h"
#include "store/Generell.h"
#include "store/tables/system/KorvaneCustomTextBlock.h"

#include <QEvent>

namespace korvane {

namespace {

using TextBlock = KorvaneCustomTextBlock;

constexpr char TagProperty[] = "captionTag";
constexpr char OriginalProperty[] = "captionOriginal";
constexpr char OwnCaptionsProperty[] = "ownCaptions";
/// An emptied caption keeps an area that can be clicked.
constexpr int BlankWidth = 16;

bool BelongsToAnotherArea(const QWidget* caption, const QWidget* grid)
{
    // The walk starts above the caption and stops at the grid, so a mark on the grid itself does
    // not count. That is how the helper of a marked area still finds its own captions.
    for (const QWidget* area = caption->parentWidget(); area && area != grid; area = area->parentWidget()) {
        if (area->property(OwnCaptionsProperty).toBool())
            return true;
    }
    return false;
}

QList<QWidget*> CaptionsBelow(const QWidget* grid)
{
    QList<QWidget*> captions = grid->findChildren<QWidget*>();
    captions.removeIf([grid](const QWidget* widget) {
        return widget->property(TagProperty).toString().isEmpty() || BelongsToAnotherArea(widget, grid);
    });
    return captions;
}

// A null text removes the row, so that the original shows again, while an empty one is stored and
// shows as blank. An Id of 0 stands for a row not yet inserted, for which there is nothing to
// remove. The parameters are values because the coroutine can outlive its caller's arguments.
Task<> StoreCaption(KorvaneCustomTextBlockPtr row, QString text)
{
    if (text.isNull()) {
        if (row->Id != 0)
            co_await row->Remove();
        co_return;
    }
    row->TextBlockText = text;
    if (row->Id == 0)
        co_await row->Insert();
    else
        co_await row->Save();
}

} // namespace

CustomizeHelper::CustomizeHelper(QWidget* grid, const TableInfo& table)
    : QObject(grid), m_grid(grid), m_dataContext(DataContextOf(table))
{
    for (QWidget* caption : CaptionsBelow(grid))
        caption->installEventFilter(this);
    GetCustomizedLabels();
}

void CustomizeHelper::SetTag(QWidget* caption, const QString& tag)
{
    caption->setProperty(TagProperty, tag);
    // Whatever the caption shows now becomes its original, so this must happen before a company's
    // text is put in. The "text" property serves labels and buttons alike.
    caption->setProperty(OriginalProperty, caption->property("text"));
}

void CustomizeHelper::KeepOwnCaptions(QWidget* area)
{
    area->setProperty(OwnCaptionsProperty, true);
}

QString CustomizeHelper::DataContextOf(const TableInfo& table)
{
    return "korvaneManager.korTable." + table.Name();
}

FilterDef CustomizeHelper::CompanyRows() const
{
    return Where(&TextBlock::SenderDataContext, m_dataContext).And(&TextBlock::CompanyId, Generell::CompanyId);
}

Handler CustomizeHelper::GetCustomizedLabels()
{
    co_await m_load.Begin();
    const auto rows = co_await Table::Select<TextBlock>(CompanyRows());
    for (QWidget* caption : CaptionsBelow(m_grid)) {
        const auto row = std::ranges::find(rows, caption->property(TagProperty).toString(), &TextBlock::TextBlockTag);
        const QString text = row == rows.end() ? caption->property(OriginalProperty).toString() : (*row)->TextBlockText;
        caption->setProperty("text", text.isEmpty() ? QString(BlankWidth, ' ') : text);
    }
}

bool CustomizeHelper::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::ContextMenu || !Generell::UserIsAdministrator)
        return false;
    Edit(watched->property(TagProperty).toString());
    // The event counts as handled, so it does not travel on to the caption or its parents.
    return true;
}

Handler CustomizeHelper::Edit(QString tag)
{
    auto row = co_await Table::SelectFirst<TextBlock>(CompanyRows().And(&TextBlock::TextBlockTag, tag));
    if (!row) {
        // The new row exists only in memory until the panel stores a text, so cancelling leaves
        // nothing behind.
        row = std::make_shared<TextBlock>();
        row->TextBlockTag = tag;
        row->SenderDataContext = m_dataContext;
        row->CompanyId = Generell::CompanyId;
    }
    auto* panel = new CustomizeTextBlock(m_grid, row->TextBlockText, std::bind_front(StoreCaption, row));
    connect(panel, &CustomizeTextBlock::Stored, this, &CustomizeHelper::GetCustomizedLabels);
    panel->ShowWindow();
}

} // namespace korvane
