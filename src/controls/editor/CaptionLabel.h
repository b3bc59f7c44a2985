#pragma once

#include "core/Handler.h"
#include "store/TableInfo.h"

#include <QLabel>

namespace korvane {

/// A caption outside an editor's fields that administrators can rename for their company, by a right click. It
/// registers itself on the server when it is first shown for a company.
class CaptionLabel : public QLabel
{
    Q_OBJECT

public:
    CaptionLabel(const QString& text, const QString& tag, const TableInfo& dataContext);

    /// Forgets the company's captions, which all labels share.
    static void ClearCache();

protected:
    void showEvent(QShowEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    Handler Refresh();
    Handler Edit();

    QString m_original;
    QString m_tag;
    QString m_dataContext;
    LatestLoad m_load;
};

} // namespace korvane
