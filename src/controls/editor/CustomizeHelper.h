#pragma once

#include "core/Handler.h"
#include "store/Table.h"

#include <QWidget>

namespace korvane {

/// Shows the company's own captions below a widget, and lets administrators change one by a right click. It is the
/// widget's child, and looks after the labels and switches that carry a tag.
class CustomizeHelper : public QObject
{
    Q_OBJECT

public:
    CustomizeHelper(QWidget* grid, const TableInfo& table);

    /// The tag is the caption's key within its editor; fields use their column's name.
    static void SetTag(QWidget* caption, const QString& tag);
    /// The stored name of a table's captions.
    static QString DataContextOf(const TableInfo& table);
    /// The captions below the area belong to a helper of its own, such as that of a panel showing another table's
    /// rows, and a helper over an editor that holds the area leaves them alone.
    static void KeepOwnCaptions(QWidget* area);

    Handler GetCustomizedLabels();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Handler Edit(QString tag);
    FilterDef CompanyRows() const;

    QWidget* m_grid;
    QString m_dataContext;
    LatestLoad m_load;
};

} // namespace korvane
