/*
 * Swaps pages in one widget and keeps the list of visits, whose last entry is the page shown.
 * Navigate, Restart and GoBack look up or create their page first, since that may throw, then
 * change the visits and call Show, which retires the old page before the new one learns its record
 * id.
 */
#include "app/AppFrame.h"

#include "ui/Layer.h"
#include "ui/Page.h"
#include "ui/PageRegistry.h"

namespace korvane {

AppFrame::AppFrame()
{
    setObjectName("frame");
    // A crowded page must not push the window beyond the screen.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    ui::Column{}.AttachTo(this);
}

QStringList AppFrame::Trail() const
{
    QStringList names;
    for (const Visit& visit : m_visits)
        names.prepend(visit.pageName);
    return names;
}

void AppFrame::Navigate(const QString& pageName, int recordId)
{
    Page* page = PageFor(pageName);
    m_visits.append({pageName, recordId});
    Show(page);
}

void AppFrame::Restart(const QString& pageName)
{
    Page* page = PageRegistry::Create(pageName);
    // The page shown is spared, as it has yet to save. With m_kept now empty, Retire finds it no
    // longer kept and deletes it afterwards.
    for (Page* kept : std::exchange(m_kept, {})) {
        if (kept != m_page)
            kept->deleteLater();
    }
    m_visits = {{pageName, 0}};
    Show(page);
}

void AppFrame::GoBack()
{
    if (!CanGoBack())
        return;
    Page* page = PageFor(m_visits[m_visits.size() - 2].pageName);
    m_visits.removeLast();
    Show(page);
}

Task<> AppFrame::LeavePage()
{
    Layer::CloseTransient();
    // The input being typed in hands over its text when it loses the focus.
    if (QWidget* input = m_page->focusWidget())
        input->clearFocus();
    return m_page->OnLeaving();
}

Page* AppFrame::PageFor(const QString& pageName) const
{
    return m_kept.contains(pageName) ? m_kept[pageName] : PageRegistry::Create(pageName);
}

void AppFrame::Show(Page* page)
{
    if (m_page)
        Retire(m_page);
    m_page = page;
    if (page->IsKeptAlive())
        m_kept.insert(page->objectName(), page);
    if (page->parentWidget() != this)
        layout()->addWidget(page);
    page->show();
    page->setFocus();
    emit Navigated();
    page->OnNavigatedTo(m_visits.last().recordId);
}

Handler AppFrame::Retire(Page* page)
{
    // Whether the page is kept is settled here, before Show may enter a new page under the same
    // name.
    const OnExit drop(page, [page, isKept = m_kept.contains(page->objectName())] {
        if (!isKept)
            page->deleteLater();
    });
    const Task<> saving = LeavePage();
    page->hide();
    co_await saving;
}

} // namespace korvane
