#pragma once

#include <QLayout>

#include <vector>

namespace korvane {

/// The geometry behind FormPanel: cells of equal width that flow into lines.
class FormLayout : public QLayout
{
public:
    /// A heading takes the whole line and keeps more distance to what is above it.
    enum class Span { Column, Line, Heading };

    explicit FormLayout(QWidget* parent);
    ~FormLayout() override;

    void AddCell(QWidget* widget, Span span);
    void SetMaximumColumns(int columns);
    void SetMinimumColumnWidth(int width);

    void addItem(QLayoutItem* item) override;
    int count() const override;
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    Qt::Orientations expandingDirections() const override { return Qt::Horizontal; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    void setGeometry(const QRect& rect) override;

private:
    struct Cell
    {
        QLayoutItem* item;
        Span span;
    };
    using Line = std::vector<Cell>;

    std::vector<Line> Lines(int columns) const;
    int Arrange(const QRect& rect, bool place) const;

    std::vector<Cell> m_cells;
    int m_maximumColumns = 2;
    int m_minimumColumnWidth = 240;
};

} // namespace korvane
