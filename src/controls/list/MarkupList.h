#pragma once

#include "controls/list/DefaultTemplates.h"
#include "core/Handler.h"
#include "ui/markup/Markup.h"

#include <QListView>

namespace korvane {

class MarkupListModel;
class StateOverlay;

/// A list whose rows and header are painted from templates. All rows are equally high, and only the visible ones cost
/// time.
class MarkupList : public QListView
{
    Q_OBJECT

public:
    explicit MarkupList(const QString& name);

    void SetItemTemplate(Markup item);
    /// An empty template leaves the header out.
    void SetHeaderTemplate(Markup header);
    void SetTemplates(const DefaultTemplates& templates);
    /// Applies the templates stored under a control name; the defaults are stored at first use.
    Handler LoadTemplates(QString controlName, DefaultTemplates defaults);
    /// A row's tooltip is the text of this template; without one, that of the row itself.
    void SetToolTipTemplate(Markup toolTip) { m_toolTip = std::move(toolTip); }

    /// Replaces the rows and keeps the scroll position.
    void SetRows(int count, std::function<Bindings(int row)> bindingsOfRow);
    int RowCount() const { return m_rowCount; }
    /// Repaints after values were changed in place.
    void RefreshRows() { viewport()->update(); }

    void SetMultiSelect(bool multiple);
    /// The empty and busy states.
    StateOverlay* State() const { return m_state; }

    QSize sizeHint() const override { return {320, 220}; }
    /// Typing does not jump to a row, which would have to build the text of every row.
    void keyboardSearch(const QString&) override {}

protected:
    void updateGeometries() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    friend class MarkupListModel;
    class Delegate;
    class HeaderStrip;

    void MeasureRows();

    MarkupListModel* m_model;
    HeaderStrip* m_header;
    StateOverlay* m_state;
    Markup m_item;
    Markup m_toolTip;
    std::function<Bindings(int row)> m_bindingsOfRow;
    int m_rowCount = 0;
    int m_rowHeight = 0;
    LatestLoad m_templateLoad;
};

} // namespace korvane
