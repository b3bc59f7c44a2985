#pragma once

#include "store/Table.h"

#include <QWidget>

class QGridLayout;
class QLabel;

namespace korvane {

class Notice;

/// A read-only list of names and values: all properties of a record, or rows that the host adds.
class PropertyGrid : public QWidget
{
    Q_OBJECT

public:
    /// A row has a name and a content, or a title.
    struct PropContent
    {
        QString Name = {};
        QString Content = {};
        QString Title = {};
    };

    /// Whether the grid scrolls its rows itself, or lies in a host that scrolls it with further content.
    enum class Scrolling { Own, ByHost };

    explicit PropertyGrid(const QString& title = {}, Scrolling scrolling = Scrolling::Own);

    void SetTitle(const QString& title);
    void SetWarning(const QString& warning);

    /// With speaking labels the properties that have a caption, else all by their names; secrets never. An
    /// administrator flips between the two by a click on the title.
    void AddObject(TablePtr record, bool speakingLabels = true);
    void AddTitle(const QString& title);
    void AddContent(const QString& name, const AnyValue& value);
    void Clear();
    const std::vector<PropContent>& Lines() const { return m_lines; }

    /// Shows the grid in a side panel of the owner's window, which takes it over.
    void ShowInSidePanel(QWidget* owner, const QString& panelTitle = "Eigenschaften");

    static QString Pretty(const AnyValue& value);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ShowContent();

    TablePtr m_record;
    bool m_speakingLabels = true;
    std::vector<PropContent> m_lines;
    QLabel* m_title;
    Notice* m_warning;
    QGridLayout* m_grid;
};

} // namespace korvane
