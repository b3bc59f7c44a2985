#pragma once

#include "core/Task.h"
#include "ui/Layout.h"
#include "ui/PageHeader.h"

namespace korvane {

/// What the shell's frame shows: a header, and content on the grey canvas. The constructor builds the widgets;
/// loading starts in OnNavigatedTo. Pages are listed in app/Registration.cpp.
class Page : public QWidget
{
    Q_OBJECT

public:
    explicit Page(const QString& title = {});

    PageHeader* Header() const { return m_header; }
    void SetContent(const ui::Item& content, int padding = 12);

    /// A page that is kept alive is only hidden when it is left, until the user goes home or changes the company.
    bool IsKeptAlive() const { return m_keptAlive; }
    void SetKeptAlive(bool keptAlive) { m_keptAlive = keptAlive; }

    /// Called at every visit, once the page is shown. The id names the record of a drill-down, and is 0 otherwise.
    virtual void OnNavigatedTo(int recordId);
    /// Called before the page is left, and awaited when the window closes: the time to save. The frame does not wait
    /// with the next page, but keeps this one alive until the task has ended.
    virtual Task<> OnLeaving();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    PageHeader* m_header;
    QBoxLayout* m_content;
    bool m_keptAlive = false;
};

} // namespace korvane
