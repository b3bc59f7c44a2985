#pragma once

#include "core/Handler.h"

#include <QHash>
#include <QWidget>

namespace korvane {

class Page;

/// Shows one page at a time, remembers the way back, and keeps the pages that ask for it.
class AppFrame : public QWidget
{
    Q_OBJECT

public:
    AppFrame();

    Page* CurrentPage() const { return m_page; }
    /// The class names of the page shown and of those before it, the newest first.
    QStringList Trail() const;

    /// Throws, and stays where it is, when there is no such page.
    void Navigate(const QString& pageName, int recordId = 0);
    /// Shows a page with nothing behind it, and drops all kept pages.
    void Restart(const QString& pageName);
    bool CanGoBack() const { return m_visits.size() > 1; }
    void GoBack();

    /// Lets the page shown save. Ends when it has.
    Task<> LeavePage();

signals:
    void Navigated();

private:
    struct Visit
    {
        QString pageName;
        int recordId;
    };

    Page* PageFor(const QString& pageName) const;
    void Show(Page* page);
    Handler Retire(Page* page);

    Page* m_page = nullptr;
    QList<Visit> m_visits;
    QHash<QString, Page*> m_kept;
};

} // namespace korvane
