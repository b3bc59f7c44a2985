/*
 * Finds widgets by name, waits until they can be used and sends them the events that a mouse or
 * keyboard would. Most steps go through one waiting function, which runs the event loop until a
 * condition holds and otherwise throws with the text of the top dialog. Open layers are searched
 * before ordinary windows, and a widget under a layer that fills its host counts as unusable.
 * After acting, steps settle the widgets, so that the next one meets finished layouts and no
 * widgets awaiting deletion.
 */
#include "support/Driving.h"

#include "ui/Message.h"

#include <QTest>
#include <QtWidgets>

namespace korvane {
namespace {

// The condition is called again and again while events run, so it must tolerate widgets that come
// and go. Callers let it store what it found, which is then fresh when this returns.
template <class Condition>
void Require(Condition condition, const QString& failure)
{
    if (Eventually(condition, std::chrono::seconds(20)))
        return;
    const QString shown = TopDialog() ? "\nThe dialog on top says:\n" + VisibleText(TopDialog()) : QString();
    throw std::runtime_error((failure + shown).toStdString());
}

// Searches depth first and backtracks: if the first visible match for a name does not contain the
// rest of the path, the next match is tried. The names need not be direct children of each other,
// since each is sought at any depth.
QWidget* FindBelow(QWidget* root, const QStringList& path)
{
    if (path.isEmpty())
        return root;
    QList<QWidget*> candidates = root->findChildren<QWidget*>(path.first());
    // `findChildren` leaves out the root itself, yet a layer or window may be the one that is
    // named.
    if (root->objectName() == path.first())
        candidates.prepend(root);
    for (QWidget* candidate : candidates) {
        if (QWidget* found = candidate->isVisible() ? FindBelow(candidate, path.mid(1)) : nullptr)
            return found;
    }
    return nullptr;
}

bool IsCovered(QWidget* widget)
{
    const QList<Layer*> layers = Layer::OpenLayers();
    // Goes from the top layer down. Reaching the layer that holds the widget ends the search,
    // because layers below it cannot cover it.
    for (Layer* layer : layers | std::views::reverse) {
        if (layer == widget || layer->isAncestorOf(widget))
            return false;
        QWidget* host = layer->parentWidget();
        // Only a layer as large as its host blocks what lies beneath; a smaller one leaves the
        // widget usable.
        if (layer->isVisible() && host && host->isAncestorOf(widget) && layer->geometry() == host->rect())
            return true;
    }
    return false;
}

QWidget* WaitUntilUsable(const QString& path)
{
    QWidget* widget = nullptr;
    SettleWidgets();
    Require([&] { return (widget = FindVisible(path)) && widget->isEnabled() && !IsCovered(widget); },
            path + " is missing, hidden, disabled or covered.");
    return widget;
}

template <class Widget>
Widget* SelfOrChild(QWidget* widget)
{
    if (auto* self = qobject_cast<Widget*>(widget))
        return self;
    // Lets a path name a composite widget and still reach the input or view inside it; hidden
    // children are passed over.
    for (Widget* child : widget->findChildren<Widget*>()) {
        if (child->isVisible())
            return child;
    }
    return nullptr;
}

template <class Widget>
Widget* Required(Widget* widget, const QString& path)
{
    if (!widget)
        throw std::runtime_error(path.toStdString() + " holds no widget of the needed kind.");
    return widget;
}

QString RowText(const QAbstractItemModel* model, int row)
{
    QStringList cells;
    for (int column = 0; column < model->columnCount(); ++column)
        cells << model->index(row, column).data().toString();
    return cells.join(" | ");
}

QStringList RowsIn(const QAbstractItemModel* model)
{
    QStringList rows;
    for (int row = 0; model && row < model->rowCount(); ++row) {
        const bool isList = qobject_cast<const QAbstractListModel*>(model);
        rows << (isList ? model->index(row, 0).data().toString() : RowText(model, row));
    }
    return rows;
}

std::pair<QWidget*, QPoint> LocateRow(const QString& path, const QString& text)
{
    // `indexOf` wants the expression to match the whole row, hence the `.*` on both sides. The
    // text is escaped to be taken literally, and the dot also matches line breaks inside cells.
    const QRegularExpression pattern(".*" + QRegularExpression::escape(text) + ".*",
                                     QRegularExpression::DotMatchesEverythingOption);
    SettleWidgets();
    // The view and the row are found in one go, with no event between them and the click: an answer that arrives
    // meanwhile may rebuild the list, and a row number found before it would click a neighbour.
    QAbstractItemView* view = nullptr;
    qsizetype row = -1;
    Require(
        [&] {
            QWidget* widget = FindVisible(path);
            view =
                widget && widget->isEnabled() && !IsCovered(widget) ? SelfOrChild<QAbstractItemView>(widget) : nullptr;
            return view && (row = RowsIn(view->model()).indexOf(pattern)) >= 0;
        },
        path + " has no usable row with " + text);
    const QModelIndex index = view->model()->index(int(row), 0);
    view->scrollTo(index);
    // Valid only after the scroll. A cell wider than the viewport is clicked in its visible part:
    // from 0 to 2000 in a viewport 800 wide, the point lies near 400, not 1000.
    return {view->viewport(), view->visualRect(index).intersected(view->viewport()->rect()).center()};
}

QString Answer(Message* message, bool yes)
{
    // Read before the click, which may close the message.
    const QString text = message->Info();
    auto* button = message->findChild<QPushButton*>(yes ? "btn_yes" : "btn_no");
    // A message without a choice hides the yes and no buttons, so its close button is pressed
    // whichever answer was asked for.
    QTest::mouseClick(button->isHidden() ? message->findChild<QPushButton*>("btn_close") : button, Qt::LeftButton);
    return text;
}

} // namespace

TestWindow::TestWindow(QWidget* content, QSize size)
{
    ui::Column{content}.AttachTo(this);
    resize(size);
    show();
    activateWindow();
    // Keyboard focus needs an active window, and activation arrives from the platform some time
    // after the request.
    Require([this] { return isActiveWindow(); }, "The window did not become active.");
}

void SettleWidgets()
{
    // A content that grows once shown, such as a table fitting its columns, reaches the splitter above it only after
    // a chain of posted layout requests, one level a round.
    for (int round = 0; round < 8; ++round) {
        QCoreApplication::processEvents();
        // `processEvents` does not carry out deferred deletions, so closed widgets would otherwise
        // still be found by name.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

QWidget* FindVisible(const QString& path)
{
    // Each layer is put in front of those before it, so with layers A and B opened in that order
    // the search goes B, A, then the windows.
    QWidgetList roots = QApplication::topLevelWidgets();
    for (Layer* layer : Layer::OpenLayers())
        roots.prepend(layer);
    for (QWidget* root : roots) {
        if (QWidget* found = FindBelow(root, path.split('/')))
            return found;
    }
    return nullptr;
}

QWidget* WaitForWidget(const QString& path)
{
    QWidget* widget = nullptr;
    Require([&] { return (widget = FindVisible(path)) != nullptr; }, path + " is missing or hidden.");
    return widget;
}

QString TextOf(const QString& path)
{
    QWidget* widget = WaitForWidget(path);
    // The first property that exists wins, even if its text is empty. Widgets with none of them
    // are read through an inner line edit, or else by the labels and buttons they show.
    for (const char* property : {"text", "plainText", "currentText"}) {
        if (const QVariant text = widget->property(property); text.isValid())
            return text.toString();
    }
    if (auto* edit = SelfOrChild<QLineEdit>(widget))
        return edit->text();
    return VisibleText(widget);
}

QString VisibleText(const QWidget* root)
{
    QStringList texts;
    for (const QWidget* widget : root->findChildren<QWidget*>()) {
        if (widget->isVisible() && (widget->inherits("QLabel") || widget->inherits("QAbstractButton")))
            texts << widget->property("text").toString();
    }
    texts.removeAll(QString());
    return texts.join('\n');
}

void Click(const QString& path)
{
    QWidget* widget = WaitUntilUsable(path);
    // A check box or radio button may be stretched far beyond its label, and a click in its empty
    // middle would do nothing. The click therefore goes to the indicator at the left edge.
    const bool hasIndicator = widget->inherits("QCheckBox") || widget->inherits("QRadioButton");
    Click(widget, hasIndicator ? QPoint(8, widget->height() / 2) : QPoint());
}

void Click(QWidget* widget, QPoint position, Qt::MouseButton button)
{
    // The point (0, 0) is null as well, so the very corner of a widget cannot be asked for.
    if (position.isNull())
        position = widget->rect().center();
    // The click may delete the widget, and the pointer then turns null before the second event is
    // sent.
    const QPointer<QWidget> alive = widget;
    QTest::mouseClick(widget, button, {}, position);
    // A simulated right click does not produce the context menu event that the platform would add,
    // so it is sent separately.
    if (button == Qt::RightButton && alive) {
        QContextMenuEvent request(QContextMenuEvent::Mouse, position, widget->mapToGlobal(position));
        QApplication::sendEvent(widget, &request);
    }
    SettleWidgets();
}

void Type(const QString& path, const QString& text)
{
    QWidget* widget = WaitUntilUsable(path);
    // A spin box takes the keys itself instead of its inner line edit. Otherwise a line edit is
    // preferred, then a plain text edit, then a rich one.
    QWidget* input = widget->inherits("QAbstractSpinBox") ? widget : SelfOrChild<QLineEdit>(widget);
    input = input ? input : SelfOrChild<QPlainTextEdit>(widget);
    input = Required(input ? input : SelfOrChild<QTextEdit>(widget), path);
    input->setFocus();
    // With everything selected, the first character typed replaces the old text. An empty text has
    // no such character, so Delete removes the selection instead.
    QTest::keyClick(input, Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty())
        QTest::keyClick(input, Qt::Key_Delete);
    for (const QChar character : text) {
        if (character == '\n')
            QTest::keyClick(input, Qt::Key_Return);
        else
            QTest::sendKeyEvent(QTest::Click, input, Qt::Key(character.toUpper().unicode()), QString(character), {});
    }
    SettleWidgets();
}

void Fill(const QString& path, const QString& text)
{
    Type(path, text);
    // Losing the focus is what makes an input report that editing has finished.
    if (QWidget* input = QApplication::focusWidget())
        input->clearFocus();
    SettleWidgets();
}

void Press(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    SettleWidgets();
    // An open popup gets the key ahead of the focused widget, as it would from a real keyboard.
    // Without either, the key goes to the last opened layer, or to the main window.
    QWidget* target =
        QApplication::activePopupWidget() ? QApplication::activePopupWidget() : QApplication::focusWidget();
    if (!target)
        target = Layer::OpenLayers().isEmpty() ? Layer::MainWindow() : Layer::OpenLayers().last();
    QTest::keyClick(target, key, modifiers);
    SettleWidgets();
}

void TypeKeys(const QString& text)
{
    SettleWidgets();
    for (const QChar character : text) {
        // Looked up for each letter, since a letter may move the focus, for example by opening an
        // editor.
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : Layer::MainWindow();
        QTest::sendKeyEvent(QTest::Click, target, Qt::Key(character.toUpper().unicode()), QString(character), {});
    }
    SettleWidgets();
}

QString FocusedName()
{
    const QWidget* focus = QApplication::focusWidget();
    return focus ? focus->objectName() : QString();
}

void Choose(const QString& path, const QString& text)
{
    QWidget* widget = WaitUntilUsable(path);
    if (auto* tabs = qobject_cast<QTabWidget*>(widget)) {
        for (int tab = 0; tab < tabs->count(); ++tab) {
            // A tab may show no text, as one with just an icon, so its accessible name is accepted
            // too.
            if (tabs->tabText(tab) == text || tabs->tabBar()->accessibleTabName(tab) == text)
                return Click(tabs->tabBar(), tabs->tabBar()->tabRect(tab).center());
        }
        throw std::runtime_error((path + " has no tab " + text).toStdString());
    }
    auto* box = Required(SelfOrChild<QComboBox>(widget), path);
    // The items may be loaded after the box is shown, so their arrival is awaited.
    Require([&] { return box->findText(text) >= 0; }, path + " has no item " + text);
    box->showPopup();
    box->view()->setCurrentIndex(box->model()->index(box->findText(text), 0));
    // Return in the open list picks the item as a user does, so the box also emits the signals
    // that setting its index from code would not.
    QTest::keyClick(box->view(), Qt::Key_Return);
    SettleWidgets();
}

void ChooseMenu(const QString& nameOrText)
{
    QMenu* menu = nullptr;
    Require([&] { return (menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) != nullptr; },
            "No menu is open.");
    for (QAction* action : menu->actions()) {
        if (action->isEnabled() && (action->objectName() == nameOrText || action->text() == nameOrText)) {
            menu->setActiveAction(action);
            // An entry with a submenu is only made active. The next call then works on the popup
            // that is on top by that time.
            if (!action->menu())
                QTest::keyClick(menu, Qt::Key_Return);
            return SettleWidgets();
        }
    }
    throw std::runtime_error("The menu has no enabled entry " + nameOrText.toStdString());
}

QStringList RowsOf(const QString& path)
{
    return RowsIn(Required(SelfOrChild<QAbstractItemView>(WaitForWidget(path)), path)->model());
}

void ClickRow(const QString& path, const QString& text, Qt::KeyboardModifiers modifiers)
{
    const auto [viewport, position] = LocateRow(path, text);
    QTest::mouseClick(viewport, Qt::LeftButton, modifiers, position);
    SettleWidgets();
}

void DoubleClickRow(const QString& path, const QString& text)
{
    const auto [viewport, position] = LocateRow(path, text);
    QTest::mouseClick(viewport, Qt::LeftButton, {}, position);
    QTest::mouseDClick(viewport, Qt::LeftButton, {}, position);
    SettleWidgets();
}

void TypeIntoCell(const QString& path, const QString& rowText, int column, const QString& text)
{
    const auto [viewport, rowPosition] = LocateRow(path, rowText);
    auto* view = static_cast<QAbstractItemView*>(viewport->parentWidget());
    // The row was located by its first column, so the wanted cell is the sibling in that row. Its
    // position is computed after the scroll, which may move the columns.
    const QModelIndex cell = view->indexAt(rowPosition).siblingAtColumn(column);
    view->scrollTo(cell);
    const QPoint position = view->visualRect(cell).center();
    QTest::qWait(QApplication::doubleClickInterval() + 50); // not a double click with an earlier click
    QTest::mouseClick(viewport, Qt::LeftButton, {}, position);
    QTest::mouseDClick(viewport, Qt::LeftButton, {}, position);
    QLineEdit* input = nullptr;
    Require([&] { return (input = viewport->findChild<QLineEdit*>()) != nullptr; }, path + " opens no cell editor");
    // The editor opens with the old value, which the typed text must replace and not extend.
    input->selectAll();
    QTest::keyClicks(input, text);
    QTest::keyClick(input, Qt::Key_Return);
    SettleWidgets();
}

Dialog* TopDialog()
{
    const QList<Layer*> layers = Layer::OpenLayers();
    for (Layer* layer : layers | std::views::reverse) {
        if (auto* dialog = qobject_cast<Dialog*>(layer))
            return dialog;
    }
    return nullptr;
}

Dialog* WaitForDialog(const QString& text)
{
    // The default empty text is contained in any other, so it waits for just any dialog.
    Require([&] { return TopDialog() && VisibleText(TopDialog()).contains(text); }, "No dialog shows: " + text);
    return TopDialog();
}

QString AnswerMessage(bool yes)
{
    Require([] { return qobject_cast<Message*>(TopDialog()) != nullptr; }, "No message is shown.");
    // The cast holds because no event runs between the check above and this line.
    const QString text = Answer(static_cast<Message*>(TopDialog()), yes);
    SettleWidgets();
    return text;
}

AutoAnswer::AutoAnswer(bool yes)
{
    // Runs whenever the event loop does, also while a step waits. One message is answered per
    // tick, the topmost first, and its text is added only after the button was clicked.
    m_timer.callOnTimeout([this, yes] {
        if (auto* message = qobject_cast<Message*>(TopDialog()))
            messages << Answer(message, yes);
    });
    m_timer.start(2);
}

void SaveScreenshot(QWidget* widget, const QString& name)
{
    SettleWidgets();
    QWidget* window = widget->window();
    QPixmap picture = window->grab();
    // A popup is a window of its own and missing from the grab, so it is painted on top at its
    // place relative to the window.
    if (QWidget* popup = QApplication::activePopupWidget())
        QPainter(&picture).drawPixmap(window->mapFromGlobal(popup->pos()), popup->grab());
    if (const QString folder = qEnvironmentVariable("KORVANE_SCREENSHOTS"); !folder.isEmpty() && QDir().mkpath(folder))
        picture.save(QDir(folder).filePath(name + ".png"));
}

} // namespace korvane
