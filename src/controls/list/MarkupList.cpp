#include "controls/list/MarkupList.h"

#include "controls/list/ListTemplates.h"
#include "ui/Painting.h"
#include "ui/StateOverlay.h"
#include "ui/Theme.h"

#include <QAbstractItemDelegate>
#include <QPainter>
#include <QScrollBar>

namespace korvane {
namespace {

constexpr int MeasuredRows = 20;
constexpr int MarkerWidth = 3;
/// Below each row's content, so that its last line does not run into the next row's first.
constexpr int RowGap = 4;

} // namespace

class MarkupListModel : public QAbstractListModel
{
public:
    explicit MarkupListModel(MarkupList* list) : QAbstractListModel(list), m_list(list) {}

    using QAbstractListModel::beginResetModel;
    using QAbstractListModel::endResetModel;

    int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : m_list->m_rowCount; }

    Qt::ItemFlags flags(const QModelIndex& index) const override
    {
        return QAbstractListModel::flags(index) | Qt::ItemIsDragEnabled;
    }

    QVariant data(const QModelIndex& index, int role) const override
    {
        if (role == Qt::DisplayRole)
            return Texts(m_list->m_item, index).join(" | ");
        if (role == Qt::ToolTipRole)
            return Texts(m_list->m_toolTip.IsEmpty() ? m_list->m_item : m_list->m_toolTip, index).join(u'\n');
        return {};
    }

private:
    QStringList Texts(const Markup& markup, const QModelIndex& index) const
    {
        QStringList texts;
        for (const QString& text : markup.Texts(m_list->m_bindingsOfRow(index.row()))) {
            if (!text.trimmed().isEmpty())
                texts << text.trimmed();
        }
        return texts;
    }

    MarkupList* m_list;
};

class MarkupList::Delegate : public QAbstractItemDelegate
{
public:
    explicit Delegate(MarkupList* list) : QAbstractItemDelegate(list), m_list(list) {}

    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override { return {1, m_list->m_rowHeight}; }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const QRect rect = option.rect;
        if (option.state & QStyle::State_Selected) {
            painter->fillRect(rect, theme::Selection);
            painter->fillRect(rect.left(), rect.top(), MarkerWidth, rect.height(), theme::Accent);
        } else if (option.state & QStyle::State_MouseOver) {
            painter->fillRect(rect, theme::Hover);
        }
        painter->fillRect(rect.left(), rect.bottom(), rect.width(), 1, theme::RowLine);
        if ((option.state & QStyle::State_HasFocus) && m_list->window()->testAttribute(Qt::WA_KeyboardFocusChange))
            ui::PaintFocusRing(*painter, rect);
        m_list->m_item.Paint(*painter, rect.adjusted(0, 0, 0, -RowGap), m_list->m_bindingsOfRow(index.row()));
    }

private:
    MarkupList* m_list;
};

/// Lies above the rows, and lays its template out in their width, which the scroll bar narrows.
class MarkupList::HeaderStrip : public QWidget
{
public:
    explicit HeaderStrip(MarkupList* list) : QWidget(list), m_list(list) {}

    Markup markup;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), theme::SurfaceMuted);
        painter.fillRect(0, height() - 1, width(), 1, theme::Hairline);
        markup.Paint(painter, {0, 0, m_list->viewport()->width(), height()}, {});
    }

private:
    MarkupList* m_list;
};

MarkupList::MarkupList(const QString& name)
    : m_model(new MarkupListModel(this)), m_header(new HeaderStrip(this)), m_state(new StateOverlay(this))
{
    setObjectName(name);
    setModel(m_model);
    setItemDelegate(new Delegate(this));
    setUniformItemSizes(true);
    setVerticalScrollMode(ScrollPerPixel);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setEditTriggers(NoEditTriggers);
    viewport()->setAttribute(Qt::WA_Hover);
    m_state->SetEmptyText("inbox", "Keine Datensätze");
}

void MarkupList::SetItemTemplate(Markup item)
{
    m_item = std::move(item);
    MeasureRows();
    RefreshRows();
}

void MarkupList::SetHeaderTemplate(Markup header)
{
    m_header->markup = std::move(header);
    updateGeometries();
}

void MarkupList::SetTemplates(const DefaultTemplates& templates)
{
    SetItemTemplate(Markup(templates.item));
    SetHeaderTemplate(Markup(templates.header));
}

Handler MarkupList::LoadTemplates(QString controlName, DefaultTemplates defaults)
{
    co_await m_templateLoad.Begin();
    if (m_item.IsEmpty())
        SetTemplates(defaults);
    if (auto item =
            co_await ListTemplates::GetCustomTemplate(controlName, ListTemplates::Item, defaults.item, defaults.header))
        SetItemTemplate(*item);
    if (auto header = co_await ListTemplates::GetCustomTemplate(controlName, ListTemplates::Header))
        SetHeaderTemplate(*header);
}

void MarkupList::SetRows(int count, std::function<Bindings(int row)> bindingsOfRow)
{
    const int position = verticalScrollBar()->value();
    m_model->beginResetModel();
    m_rowCount = count;
    m_bindingsOfRow = std::move(bindingsOfRow);
    m_model->endResetModel();
    MeasureRows();
    executeDelayedItemsLayout();
    verticalScrollBar()->setValue(position);
    m_state->SetEmpty(count == 0);
}

void MarkupList::SetMultiSelect(bool multiple)
{
    setSelectionMode(multiple ? ExtendedSelection : SingleSelection);
}

void MarkupList::MeasureRows()
{
    int height = theme::RowHeight;
    for (int row = 0; row < std::min(m_rowCount, MeasuredRows); ++row)
        height = std::max(height, m_item.Measure(m_bindingsOfRow(row), viewport()->width()).height() + RowGap);
    if (std::exchange(m_rowHeight, height) != height)
        scheduleDelayedItemsLayout();
}

void MarkupList::updateGeometries()
{
    const int height = m_header->markup.Measure({}, width()).height();
    if (viewportMargins().top() != height)
        setViewportMargins(0, height, 0, 0);
    m_header->setGeometry(frameWidth(), frameWidth(), viewport()->width(), height);
    m_header->update();
    QListView::updateGeometries();
    verticalScrollBar()->setSingleStep(theme::RowHeight);
}

void MarkupList::resizeEvent(QResizeEvent* event)
{
    QListView::resizeEvent(event);
    MeasureRows();
}

} // namespace korvane
