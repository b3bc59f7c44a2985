/*
 * Shows a caption from rows that are loaded once per company and shared by the labels. Each
 * showing looks the row up by tag and data context, and inserts one with the built-in text where
 * there is none. An edit saves that same row, after which the label reads it again.
 */
#include "controls/editor/CaptionLabel.h"

#include "controls/editor/CustomizeHelper.h"
#include "controls/editor/CustomizeTextBlock.h"
#include "store/CompanyBound.h"
#include "store/Generell.h"
#include "store/tables/system/KorvaneCustomTextBlock.h"

namespace korvane {

namespace {

using TextBlock = KorvaneCustomTextBlock;

struct CompanyCaptions
{
    std::optional<Records<TextBlock>> rows;
    /// Labels take turns, so that they share one load and register nothing twice.
    std::optional<Task<>> lastTurn;
};

CompanyBound<CompanyCaptions> captions;

Task<KorvaneCustomTextBlockPtr> FindOrRegister(QString tag, QString dataContext, QString caption)
{
    // Read before the first wait, so that the load and a new row use the company with which the
    // call began.
    const int companyId = Generell::CompanyId;
    const auto company = captions.Current();
    // Each call leaves its own result in lastTurn and waits for the one it replaces, which forms a
    // queue: of the calls A, B and C, B waits for A and C for B. The guard ends the turn on every
    // way out, exceptions included; without it the calls behind would wait for ever.
    const Deferred<> turn;
    const auto endTurn = qScopeGuard([turn] { turn.Resolve(); });
    if (const auto previous = std::exchange(company->lastTurn, turn.Result()))
        co_await *previous;

    if (!company->rows)
        company->rows = co_await Table::Select<TextBlock>(Where(&TextBlock::CompanyId, companyId));
    for (const auto& row : *company->rows) {
        if (row->TextBlockTag == tag && row->SenderDataContext == dataContext)
            co_return row;
    }
    const auto row = std::make_shared<TextBlock>();
    row->TextBlockTag = tag;
    row->SenderDataContext = dataContext;
    row->CompanyId = companyId;
    row->TextBlockText = row->OriginalValue = caption;
    // The row joins the shared list only after a successful insert, so a failed registration is
    // tried again by the next call.
    co_await row->Insert();
    company->rows->push_back(row);
    co_return row;
}

} // namespace

CaptionLabel::CaptionLabel(const QString& text, const QString& tag, const TableInfo& dataContext)
    : QLabel(text), m_original(text), m_tag(tag), m_dataContext(CustomizeHelper::DataContextOf(dataContext))
{
    setTextFormat(Qt::PlainText);
    setObjectName("caption" + tag);
}

void CaptionLabel::ClearCache()
{
    captions.Reset();
}

Handler CaptionLabel::Refresh()
{
    co_await m_load.Begin();
    setText((co_await FindOrRegister(m_tag, m_dataContext, m_original))->TextBlockText);
}

Handler CaptionLabel::Edit()
{
    const auto row = co_await FindOrRegister(m_tag, m_dataContext, m_original);
    auto* panel = new CustomizeTextBlock(this, text(), [row](const QString& text) {
        // Resetting passes a null text, which counts as empty too, so both cases write the
        // original text back and keep the row.
        return row->SaveValues({{&TextBlock::TextBlockText, text.isEmpty() ? row->OriginalValue : text}});
    });
    connect(panel, &CustomizeTextBlock::Stored, this, &CaptionLabel::Refresh);
    panel->ShowWindow();
}

void CaptionLabel::showEvent(QShowEvent* event)
{
    QLabel::showEvent(event);
    Refresh();
}

void CaptionLabel::contextMenuEvent(QContextMenuEvent*)
{
    if (Generell::UserIsAdministrator)
        Edit();
}

} // namespace korvane
