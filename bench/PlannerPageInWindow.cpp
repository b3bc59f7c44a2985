#include "PlannerPageInWindow.h"

#include "LargeDemoProcess.h"
#include "app/AppShell.h"
#include "core/LocalTime.h"
#include "features/planner/OrderAutoPlannerPageVer2.h"
#include "support/Await.h"
#include "ui/DateInput.h"
#include "ui/Dialog.h"
#include "ui/Layer.h"
#include "ui/Notice.h"

#include <QAbstractItemView>
#include <QLabel>
#include <QPushButton>

#include <ranges>
#include <stdexcept>

namespace korvane {
namespace {

using namespace std::chrono_literals;

/// The run and the save of a region's month take seconds; these are far beyond that.
constexpr auto RunLimit = 300s;

template <class Widget>
Widget* Shown(const QWidget& window, const char* name)
{
    Widget* found = nullptr;
    const bool shown = Eventually([&] {
        for (Widget* widget : window.findChildren<Widget*>(name)) {
            if (widget->isVisible())
                found = widget;
        }
        return found != nullptr;
    });
    if (!shown)
        throw std::runtime_error(std::string(name) + " did not show");
    return found;
}

} // namespace

PlannerPageInWindow::PlannerPageInWindow(AppShell& shell) : m_shell(shell)
{
    shell.Navigate("OrderAutoPlannerPageVer2");
    Settle();
    Shown<QPushButton>(shell, "btnFilter")->click();
    auto* regions = Shown<QAbstractItemView>(shell, "listBoxServiceArea");
    if (!Eventually([&] { return regions->model()->rowCount() > 0; }))
        throw std::runtime_error("the planner offers no region");
    // Otherwise the filter as it opens: orders for one person, any flags, no limit by the latest date. That is what a
    // dispatcher who plans a region's month leaves it at, and it chooses about as many orders as the region has open.
    Shown<DateInput>(shell, "datePickerPlanningEnd")->SetDate(LocalTime::Today().AddDays(30).ToQDate());
    regions->model()->setData(regions->model()->index(0, 0), Qt::Checked, Qt::CheckStateRole);
    Settle();
}

int PlannerPageInWindow::ShownCount() const
{
    bool isNumber = false;
    const int count = Shown<QLabel>(m_shell, "textblockOrderCount")->text().toInt(&isNumber);
    if (!isNumber)
        throw std::runtime_error("the filter shows no count");
    return count;
}

int PlannerPageInWindow::ResultCount() const
{
    const auto* page = m_shell.findChild<OrderAutoPlannerPageVer2*>();
    if (!page)
        throw std::runtime_error("the planner's page has gone");
    return int(page->ResultOrders().size());
}

void PlannerPageInWindow::Start()
{
    Shown<QPushButton>(m_shell, "btnStartPlanning")->click();
    // Saving is allowed once a run has shown a result to save, and the page is idle once it takes the filter again.
    auto* save = Shown<QPushButton>(m_shell, "btnSave");
    auto* filter = Shown<QPushButton>(m_shell, "btnFilter");
    if (!Eventually([&] { return save->isEnabled() && filter->isEnabled(); }, RunLimit))
        throw std::runtime_error("the planning did not end with a result");
    // One frame of what the window shows. A grab would also lay out the hidden tabs, which the window leaves until
    // they are chosen.
    m_shell.repaint();
}

void PlannerPageInWindow::OpenSave()
{
    Shown<QPushButton>(m_shell, "btnSave")->click();
    if (!Eventually([&] {
            const auto layers = Layer::OpenLayers();
            const auto top = std::ranges::find_if(layers | std::views::reverse, [](Layer* layer) {
                const auto* dialog = qobject_cast<Dialog*>(layer);
                return dialog && dialog->Title() == "Planung speichern";
            });
            m_saveDialog = top == layers.rend() ? nullptr : static_cast<Dialog*>(*top);
            return m_saveDialog != nullptr;
        }))
        throw std::runtime_error("the save did not ask up to which day");
}

QString PlannerPageInWindow::ConfirmSave()
{
    Shown<QPushButton>(*m_saveDialog, "btnOk")->click();
    m_saveDialog = nullptr;
    // The page clears its notice when a save begins and says what it saved when it has ended.
    auto* filter = Shown<QPushButton>(m_shell, "btnFilter");
    auto* notice = m_shell.findChild<Notice*>("notice");
    if (!Eventually([&] { return filter->isEnabled() && notice->isVisible() && !notice->text().isEmpty(); }, RunLimit))
        throw std::runtime_error("the save did not end");
    m_shell.repaint();
    return notice->text();
}

} // namespace korvane
