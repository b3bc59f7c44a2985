#include "controls/editor/RecordPanel.h"

#include "ui/Layout.h"

namespace korvane {

namespace {

class FollowingPanel : public RecordPanel
{
public:
    FollowingPanel(QWidget* content, std::function<void(TablePtr)> show) : m_show(std::move(show))
    {
        ui::Column{content}.AttachTo(this);
    }

protected:
    Handler Load(TablePtr record) override
    {
        m_show(record);
        co_return;
    }
    void Clear() override { m_show(nullptr); }

private:
    std::function<void(TablePtr)> m_show;
};

} // namespace

void RecordPanel::SetRecord(TablePtr record)
{
    if (record != m_record) {
        Commit();
        m_record = std::move(record);
        Clear();
    }
    Reload();
}

Handler RecordPanel::Reload()
{
    co_await m_load.Begin();
    const unsigned number = ++m_loadsBegun;
    m_stale = m_record && !isVisible();
    if (m_record && !m_stale) {
        co_await Load(m_record);
        m_loadsShown = number;
    }
}

bool RecordPanel::MayShowWrite(const TablePtr& record, unsigned loadsBegun)
{
    if (!record || record != m_record)
        return false;
    if (loadsBegun == m_loadsBegun && m_loadsShown == m_loadsBegun)
        return true;
    Reload();
    return false;
}

void RecordPanel::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (m_stale)
        Reload();
}

RecordPanel* Following(QWidget* content, std::function<void(TablePtr)> show)
{
    return new FollowingPanel(content, std::move(show));
}

} // namespace korvane
