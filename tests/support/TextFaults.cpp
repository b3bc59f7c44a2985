/*
 * Examines the laid-out widgets below a root and describes in words each text that cannot be read
 * whole. TextFaults walks the visible descendants, checks tabs, headers, layouts and single texts,
 * and keeps the visible rectangle of each widget with a text. In a second pass it compares these
 * rectangles in pairs to find texts that overlap. Rectangles are in the root's coordinates, so the
 * root has to be an ancestor of what is measured. Nothing is changed on the widgets, and sizes are
 * taken as they are, so the layout must have settled before.
 */
#include "support/TextFaults.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QStyleOptionComboBox>
#include <QTabBar>
#include <QToolButton>

namespace korvane {
namespace {

/// Whether the widget lies in a layer other than the root, which is looked at on its own.
bool InOtherLayer(const QWidget* widget, const QWidget* root)
{
    // The root itself is not tested, so a layer passed as root still has its content checked. The
    // class is found by its name as a string, which has to follow if the class is renamed.
    for (; widget && widget != root; widget = widget->parentWidget()) {
        if (widget->inherits("korvane::Layer"))
            return true;
    }
    return false;
}

/// Whether the widget can be scrolled into view, so that its frame may hide part of it.
bool Scrolls(const QWidget* widget)
{
    // Starts at the parent, so a scroll area does not count as scrollable for its own sake. The
    // walk goes on past the root, so a scroller around the root counts too.
    for (widget = widget->parentWidget(); widget; widget = widget->parentWidget()) {
        if (qobject_cast<const QAbstractScrollArea*>(widget))
            return true;
    }
    return false;
}

// The widget's whole rectangle, not clipped by anything. SeenPart clips it, and CutOf compares the
// two.
QRect PlaceIn(const QWidget* widget, const QWidget* root)
{
    return {widget->mapTo(root, QPoint()), widget->size()};
}

/// The part of the widget that its ancestors up to the root let be seen, in the root's coordinates.
QRect SeenPart(const QWidget* widget, const QWidget* root)
{
    QRect seen = PlaceIn(widget, root);
    // Each ancestor clips what is left. A label at x = 90 and 40 wide in a frame 100 wide keeps
    // 10; one wholly outside ends as an empty rectangle.
    for (const QWidget* ancestor = widget->parentWidget(); ancestor && ancestor != root;
         ancestor = ancestor->parentWidget())
        seen &= PlaceIn(ancestor, root);
    return seen & root->rect();
}

// The line edit inside a spin box or an editable combo box is not an input of its own, or its text
// would be checked twice and found to lie over its own box.
bool IsInput(const QWidget* widget)
{
    if (const auto* edit = qobject_cast<const QLineEdit*>(widget))
        return !qobject_cast<const QAbstractSpinBox*>(edit->parentWidget()) &&
               !qobject_cast<const QComboBox*>(edit->parentWidget());
    return qobject_cast<const QComboBox*>(widget) || qobject_cast<const QAbstractSpinBox*>(widget);
}

/// The text that the widget shows, or nothing when it shows none that could be cut or covered.
QString ShownText(const QWidget* widget)
{
    if (const auto* label = qobject_cast<const QLabel*>(widget))
        return label->text();
    // Has to come before the general button case, since a tool button is a QAbstractButton too and
    // may carry a text that it does not draw.
    if (const auto* tool = qobject_cast<const QToolButton*>(widget);
        tool && tool->toolButtonStyle() == Qt::ToolButtonIconOnly)
        return {};
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
        return button->text();
    if (const auto* edit = qobject_cast<const QLineEdit*>(widget); edit && IsInput(edit))
        return edit->text().isEmpty() ? "[" + edit->placeholderText() + "]" : edit->text();
    // The brackets also keep an empty input from yielding an empty text, which would take it out
    // of the checks: without a placeholder it is still "[]".
    if (const auto* box = qobject_cast<const QComboBox*>(widget))
        return "[" + box->currentText() + "]";
    if (const auto* spin = qobject_cast<const QAbstractSpinBox*>(widget))
        return "[" + spin->text() + "]";
    return {};
}

QString Named(const QWidget* widget, const QWidget* root)
{
    return PathOf(widget, root) + " \"" + ShownText(widget) + "\"";
}

/// What is wrong with the text of one widget, or nothing.
QString CutOf(const QWidget* widget, const QWidget* root)
{
    // A tooltip excuses missing width in labels and buttons. It does not excuse missing height, a
    // combo box whose text does not fit, or being cut by the frame.
    const bool helped = !widget->toolTip().isEmpty();
    if (const auto* label = qobject_cast<const QLabel*>(widget); label && label->pixmap().isNull()) {
        const bool elides = label->inherits("korvane::ElidedLabel");
        if (!label->wordWrap() && !elides && !helped && label->width() < label->sizeHint().width())
            return "is cut";
        // Wrapped text is measured at its present width: if it needs 48 pixels of height there and
        // the label has 32, lines are missing.
        if (label->wordWrap() && label->height() < label->heightForWidth(label->width()))
            return "has lost lines";
        if (label->height() < label->minimumSizeHint().height())
            return "is cut at the bottom";
    } else if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
        if (!helped && button->width() < button->sizeHint().width())
            return "is cut";
        if (button->height() < button->minimumSizeHint().height())
            return "is cut at the bottom";
    } else if (const auto* box = qobject_cast<const QComboBox*>(widget)) {
        QStyleOptionComboBox option;
        option.initFrom(box);
        option.editable = box->isEditable();
        // The arrow and frame take part of the box, so the style is asked for the room left to the
        // text. Only the current entry is measured; a longer one in the list is no fault.
        const QRect field =
            box->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, box);
        if (box->fontMetrics().horizontalAdvance(box->currentText()) > field.width())
            return "is cut";
    } else if (IsInput(widget)) {
        // Only line edits and spin boxes get here, as combo boxes were handled above. They are
        // held to their least size and not to their text, since a long entry can be moved through
        // with the cursor.
        if (widget->width() < widget->minimumSizeHint().width() ||
            widget->height() < widget->minimumSizeHint().height())
            return "is squeezed";
    }
    // Reached only when the widget itself has room enough. Inside a scroller a clipped place is
    // normal and says nothing.
    if (!Scrolls(widget) && SeenPart(widget, root) != PlaceIn(widget, root))
        return "is cut by its frame";
    return {};
}

QStringList CutTabsAndHeaders(const QWidget* widget, const QWidget* root)
{
    QStringList cut;
    if (const auto* tabs = qobject_cast<const QTabBar*>(widget)) {
        for (int index = 0; index < tabs->count(); ++index) {
            // Compares the bare text with the whole tab: a title 80 pixels wide on a tab of 70 is
            // cut.
            if (tabs->isTabVisible(index) && !tabs->tabText(index).isEmpty() &&
                tabs->fontMetrics().horizontalAdvance(tabs->tabText(index)) > tabs->tabRect(index).width())
                cut << PathOf(widget, root) + " \"" + tabs->tabText(index) + "\" is cut";
        }
    }
    // The tables of the kit show a cut title whole as its tooltip.
    if (const auto* header = qobject_cast<const QHeaderView*>(widget);
        header && header->model() && !header->parent()->inherits("korvane::ValueTableBase")) {
        for (int section = 0; section < header->count(); ++section) {
            const QString title = header->model()->headerData(section, header->orientation()).toString();
            // Hidden sections report a size of 0 and would otherwise fall below their hint.
            if (!header->isSectionHidden(section) && !title.isEmpty() &&
                header->sectionSize(section) < header->sectionSizeHint(section))
                cut << PathOf(widget, root) + " \"" + title + "\" is cut";
        }
    }
    return cut;
}

} // namespace

// Names are prepended on the way up, so the outermost comes first and the root is left out. A
// widget without an object name appears as its class, as in "page/QFrame/btnOk".
QString PathOf(const QWidget* widget, const QWidget* root)
{
    QStringList path;
    for (; widget && widget != root; widget = widget->parentWidget())
        path.prepend(widget->objectName().isEmpty() ? widget->metaObject()->className() : widget->objectName());
    return path.join('/');
}

QStringList TextFaults(const QWidget* root)
{
    QStringList faults;
    std::vector<std::pair<const QWidget*, QRect>> texts;
    // Takes in all levels below the root, but not the root itself. Widgets count as visible only
    // when their ancestors are shown too, so a root that was never shown gives an empty list.
    for (const QWidget* widget : root->findChildren<QWidget*>()) {
        if (!widget->isVisible() || InOtherLayer(widget, root))
            continue;
        const QRect seen = SeenPart(widget, root);
        // Out of view in something that scrolls, it is seen whole once it has been scrolled to.
        if (seen.isEmpty() && Scrolls(widget))
            continue;
        // Comes before the test for an empty text below, because tab bars and headers have no text
        // in the sense of ShownText and would be passed over.
        faults << CutTabsAndHeaders(widget, root);
        // A layout given less than its least size lays its widgets over each other.
        if (const QLayout* layout = widget->layout()) {
            const QSize least = layout->totalMinimumSize();
            if (widget->width() < least.width() || widget->height() < least.height())
                faults << QString("%1 is squeezed to %2 × %3 below the %4 × %5 that its content needs")
                              .arg(PathOf(widget, root))
                              .arg(widget->width())
                              .arg(widget->height())
                              .arg(least.width())
                              .arg(least.height());
        }
        if (ShownText(widget).isEmpty())
            continue;
        if (const QString cut = CutOf(widget, root); !cut.isEmpty())
            faults << Named(widget, root) + " " + cut;
        // The visible part is kept and not the whole place, so a text clipped away by its frame
        // does not count as lying over a neighbour.
        texts.emplace_back(widget, seen);
    }
    for (auto one = texts.begin(); one != texts.end(); ++one) {
        for (auto other = std::next(one); other != texts.end(); ++other) {
            const auto [first, firstPlace] = *one;
            const auto [second, secondPlace] = *other;
            // Only a partial overlap counts. Places from x = 0 to 100 and from 90 to 140 in the
            // same row are reported; one from 10 to 60 lies wholly inside the first and is not.
            // Parent and child share their place by nature.
            if (first->isAncestorOf(second) || second->isAncestorOf(first) || !firstPlace.intersects(secondPlace) ||
                firstPlace.contains(secondPlace) || secondPlace.contains(firstPlace))
                continue;
            faults << Named(first, root) + " lies over " + Named(second, root);
        }
    }
    return faults;
}

} // namespace korvane
