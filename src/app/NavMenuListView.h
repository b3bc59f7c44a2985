#pragma once

#include "app/NavMenu.h"

#include <QListWidget>

namespace korvane {

/// The navigation menu: icons and labels under headings, or the icons alone when it is narrow.
class NavMenuListView : public QListWidget
{
    Q_OBJECT

public:
    NavMenuListView();

    /// Entries whose page is not registered are left out.
    void SetMenu(const NavMenu& menu);
    QStringList Labels() const;
    /// Marks the entry of the first of these pages that has one; otherwise none.
    void SelectFirstOf(const QStringList& pageNames);

signals:
    void ItemInvoked(const QString& pageName);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Invoke(const QListWidgetItem* item);
};

} // namespace korvane
