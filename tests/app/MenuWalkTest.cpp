#include "app/AppFrame.h"
#include "controls/list/ListView4Selection.h"
#include "core/Log.h"
#include "support/WindowTest.h"
#include "ui/TabHeader.h"
#include "ui/grid/DataGrid.h"

#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QListWidget>
#include <QRegularExpression>
#include <QTabBar>
#include <QTabWidget>

namespace korvane {
namespace {

/// The keys of the caption file, which the user must never see in place of their texts.
QSet<QString> CaptionKeys()
{
    QFile file("resources/captions.txt");
    EXPECT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text));
    QSet<QString> keys;
    for (const QString& line : QString::fromUtf8(file.readAll()).split('\n')) {
        if (!line.startsWith('#') && line.contains(" = "))
            keys << line.section(" = ", 0, 0).trimmed();
    }
    return keys;
}

/// A text without spaces whose words are joined by underscores or by a capital inside the word, as keys and member
/// names are: "table_name", "btnOk", "OrderNumber". Names that the system gives its screens stand in the allow-list.
bool LooksLikeAKey(const QString& text)
{
    static const QRegularExpression key(
        R"(^[A-Za-z][A-Za-z0-9]*(_[A-Za-z0-9]+)+$|^[a-z]+[A-Z]\w*$|^[A-Z][a-z]+[A-Z]\w*$)");
    static const QSet<QString> allowed{"XmlExport"};
    return key.match(text).hasMatch() && !allowed.contains(text);
}

/// The writes that showing a page makes by design, none of which changes what the company's records say: a caption
/// and a list's default template register themselves when first shown, a page remembers its list's stored filter, and
/// the automatic planner gives its filter columns a 0 where they have none and frees the orders it held.
bool IsBookkeeping(const SeenRequest& request)
{
    if (request.word == "INSERT")
        return request.table == "KorvaneCustomTextBlock" || request.table == "KorvaneSystemTemplateDefinition" ||
               request.table == "KorvaneFormSettings";
    if (request.word == "UPDATE")
        return request.table == "KorvaneFormSettings";
    return request.word == "BULKUPDATE" && request.table == "KorvaneOrders" &&
           (request.xml.contains("IS NULL") || request.xml.contains("Locked4SimulationBy"));
}

/// Every text that the visible widgets below the root show as chrome: labels, buttons, tabs, group titles and headers.
/// Each with the path of object names that leads to its widget.
QList<std::pair<QString, QString>> ShownTexts(const QWidget* root)
{
    QList<std::pair<QString, QString>> texts;
    for (const QWidget* widget : root->findChildren<QWidget*>()) {
        const auto add = [&](const QString& text) {
            QStringList path;
            for (const QWidget* step = widget; step && step != root; step = step->parentWidget()) {
                if (!step->objectName().isEmpty())
                    path.prepend(step->objectName());
            }
            if (!text.trimmed().isEmpty())
                texts.emplace_back(text.trimmed(), path.join('/'));
        };
        if (!widget->isVisible())
            continue;
        if (widget->inherits("QLabel") || widget->inherits("QAbstractButton"))
            add(widget->property("text").toString());
        if (const auto* tabs = qobject_cast<const QTabBar*>(widget)) {
            for (int index = 0; index < tabs->count(); ++index)
                add(tabs->tabText(index));
        }
        if (const auto* head = qobject_cast<const TabHeader*>(widget))
            add(head->Label());
        if (const auto* group = qobject_cast<const QGroupBox*>(widget))
            add(group->title());
        if (const auto* header = qobject_cast<const QHeaderView*>(widget); header && header->model()) {
            for (int section = 0; section < header->count(); ++section) {
                if (!header->isSectionHidden(section))
                    add(header->model()->headerData(section, header->orientation()).toString());
            }
        }
        if (const auto* grid = qobject_cast<const DataGrid*>(widget)) {
            for (const GridColumn& column : grid->Columns()) {
                if (!column.hidden)
                    add(column.header);
            }
        }
    }
    return texts;
}

/// The real window over the demo data: every menu entry, a record of every list and every tab, only looked at.
class MenuWalk : public WindowTest
{
public:
    MenuWalk() : errorLogSize(QFileInfo(Log::ErrorLogPath()).size()) { server.ClearRequests(); }

    /// Fails for what the window shows now that is a raw key or an error, and for every write since the last look.
    void Look(const QString& where)
    {
        Settle();
        SettleWidgets();
        for (const auto& [text, path] : ShownTexts(client.shell.get())) {
            if (keys.contains(text) || LooksLikeAKey(text))
                ADD_FAILURE() << where.toStdString() << " shows the raw key \"" << text.toStdString() << "\" in "
                              << path.toStdString();
        }
        if (Dialog* dialog = TopDialog(); dialog && dialog->Title() == "Fehler") {
            ADD_FAILURE() << where.toStdString() << " tells: " << VisibleText(dialog).toStdString();
            dialog->close();
        }
        for (const SeenRequest& request : server.Requests(AnyWrite())) {
            if (!IsBookkeeping(request))
                ADD_FAILURE() << where.toStdString() << " writes: " << request.word.toStdString() << ' '
                              << request.table.toStdString();
        }
        server.ClearRequests();
    }

    /// Chooses each tab of every visible tab widget once, also of those that a tab brings into view.
    void VisitTabs(const QString& where)
    {
        QSet<std::pair<const QTabWidget*, int>> visited;
        for (bool more = true; more;) {
            more = false;
            for (QTabWidget* tabs : client.shell->findChildren<QTabWidget*>()) {
                for (int index = 0; tabs->isVisible() && index < tabs->count(); ++index) {
                    if (!tabs->isTabVisible(index) || !tabs->isTabEnabled(index) || visited.contains({tabs, index}))
                        continue;
                    visited.insert({tabs, index});
                    Click(tabs->tabBar(), tabs->tabBar()->tabRect(index).center());
                    Look(where + " / " + tabs->tabText(index) + QString::number(index));
                    more = true;
                    break;
                }
                if (more)
                    break;
            }
        }
    }

    /// On a list page, selects the first record, and visits the tabs of its editor.
    void OpenFirstRecord(const QString& where)
    {
        auto* list = client.shell->Frame()->CurrentPage()->findChild<ListView4Selection*>("listViewMain");
        if (!list || !list->isVisible())
            return;
        const QStringList rows = RowsOf("listViewMain/listView");
        if (rows.isEmpty())
            return;
        ClickRow("listViewMain/listView", rows.first());
        Look(where + " / " + rows.first().left(40));
    }

    const QSet<QString> keys = CaptionKeys();
    const qint64 errorLogSize;
};

TEST_F(MenuWalk, EveryEntryRecordAndTabIsShownWithoutErrorRawKeyOrWrite)
{
    SetDelayScale(0.01);
    const QStringList labels = client.MenuLabels();
    ASSERT_GE(labels.size(), 30);
    for (const QString& label : labels) {
        SCOPED_TRACE(label.toStdString());
        auto* menu = Find<QListWidget>("NavMenuList");
        QListWidgetItem* entry = menu->findItems(label, Qt::MatchExactly).value(0);
        ASSERT_TRUE(entry);
        menu->scrollToItem(entry);
        Click(menu->viewport(), menu->visualItemRect(entry).center());
        Look(label);
        OpenFirstRecord(label);
        for (const QSize size : {QSize(1366, 768), QSize(1920, 1080)}) {
            client.shell->resize(size);
            SaveScreenshot(client.shell.get(), QString("walk-%1-%2").arg(client.CurrentPageName()).arg(size.width()));
        }
        client.shell->resize(1366, 768);
        VisitTabs(label);
    }
    QFile errorLog(Log::ErrorLogPath());
    if (errorLog.open(QIODevice::ReadOnly)) {
        errorLog.seek(errorLogSize);
        EXPECT_EQ(QString::fromUtf8(errorLog.readAll()), QString());
    }
}

} // namespace
} // namespace korvane
