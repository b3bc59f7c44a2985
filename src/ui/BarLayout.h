#pragma once

#include <QLayout>

#include <vector>

namespace korvane {

/// A bar of items at its left and items at its right, which takes as many lines as its width needs: the right items
/// move below the left ones once both do not fit side by side, and a line breaks between items once it is full. So a
/// header or a toolbar is measured against the room that it really gets, whatever the window's width and whatever
/// panes beside it take.
class BarLayout : public QLayout
{
public:
    explicit BarLayout(QWidget* parent = nullptr);
    ~BarLayout() override;

    void AddLeading(QWidget* widget);
    void AddTrailing(QWidget* widget);
    /// The space between lines; the spacing between items is the layout's spacing().
    void SetLineSpacing(int pixels) { m_lineSpacing = pixels; }

    void addItem(QLayoutItem* item) override;
    int count() const override;
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;

    Qt::Orientations expandingDirections() const override { return {}; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    void setGeometry(const QRect& rect) override;

private:
    struct Entry
    {
        QLayoutItem* item;
        bool trailing;
    };

    /// Places the items in the rectangle, or only measures, and gives the height taken.
    int Arrange(const QRect& rect, bool place) const;

    std::vector<Entry> m_entries;
    int m_lineSpacing = -1;
};

} // namespace korvane
