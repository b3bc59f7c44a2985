/*
 * Routes Qt's drawing requests to the painters and hands whatever it does not treat itself to the
 * Fusion base style. Qt calls polish for a widget before it is used, and there fonts, focus policy
 * and attributes are set that the painters and the event filter rely on. The draw methods are
 * const and change an option only in a copy, because the caller still owns the original. Handle
 * rectangles come from subControlRect, so what is drawn matches what Qt tests mouse hits against.
 */
#include "ui/style/Style.h"

#include "ui/Icons.h"
#include "ui/Labels.h"
#include "ui/Painting.h"
#include "ui/style/Painters.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QScrollBar>
#include <QSlider>
#include <QSplitterHandle>
#include <QStyleFactory>
#include <QTextCharFormat>
#include <QToolButton>

namespace korvane {
namespace {

using namespace style;

// Gives null when the option is of another type. Where a result is dereferenced at once, the code
// relies on Qt pairing that element with that option type.
template <typename Option>
const Option* As(const QStyleOption* option)
{
    return qstyleoption_cast<const Option*>(option);
}

// Decides three things that must agree: which widgets get the event filter, which wheel events it
// holds back, and which parents paint the background of a frameless line edit themselves. A null
// object gives false.
bool ReactsToWheel(const QObject* object)
{
    return qobject_cast<const QComboBox*>(object) || qobject_cast<const QAbstractSpinBox*>(object) ||
           qobject_cast<const QSlider*>(object);
}

/// The user has moved the focus by keyboard in the window, which then shows where the focus is.
bool KeyboardInUse(const QWidget* widget)
{
    // Without a widget to ask, the application's focus widget stands in; if there is none either,
    // no ring is shown.
    const QWidget* focused = widget ? widget : QApplication::focusWidget();
    return focused && focused->window()->testAttribute(Qt::WA_KeyboardFocusChange);
}

void PolishCalendar(QCalendarWidget* calendar)
{
    calendar->setFirstDayOfWeek(Qt::Monday);
    // Only a calendar that drops down, as from a date edit, has a popup as its parent; one
    // embedded in a form is left without this border.
    if (QWidget* popup = calendar->parentWidget(); popup && popup->windowType() == Qt::Popup) {
        // The popup has no frame: its background shows around the calendar as one.
        ui::SetBackground(popup, theme::Border);
        // The margin uncovers one pixel of the popup's background on each side; without it the
        // calendar would hide the border colour completely.
        popup->setContentsMargins(1, 1, 1, 1);
    }
    // The format is used twice: the weekend columns get it with the colour alone, and only then is
    // the font added for the header row. Setting the font earlier would change the weekend days
    // too. The weekend formats replace Qt's default red.
    QTextCharFormat muted;
    muted.setForeground(theme::TextSecondary);
    calendar->setWeekdayTextFormat(Qt::Saturday, muted);
    calendar->setWeekdayTextFormat(Qt::Sunday, muted);
    muted.setFont(theme::Font(11, QFont::Medium));
    calendar->setHeaderTextFormat(muted);
    // The child widgets are found by the object names Qt gives them internally. Each lookup is
    // tested, so a name that Qt does not use just leaves that part in its standard look.
    if (auto* days = calendar->findChild<QAbstractItemView*>("qt_calendar_calendarview")) {
        QPalette palette = days->palette();
        palette.setColor(QPalette::Highlight, theme::Accent);
        palette.setColor(QPalette::HighlightedText, theme::OnAccent);
        // Qt draws the days of the neighbouring months in the disabled text colour, so this makes
        // them recede.
        palette.setColor(QPalette::Disabled, QPalette::Text, theme::Border);
        days->setPalette(palette);
        days->setMinimumSize(264, 200);
    }
    if (auto* bar = calendar->findChild<QWidget*>("qt_calendar_navigationbar"))
        bar->setBackgroundRole(QPalette::Base);
    if (auto* previous = calendar->findChild<QToolButton*>("qt_calendar_prevmonth"))
        previous->setIcon(ui::Icon("chevron_left"));
    if (auto* next = calendar->findChild<QToolButton*>("qt_calendar_nextmonth"))
        next->setIcon(ui::Icon("chevron_right"));
}

} // namespace

// A fixed base keeps the fallback drawing the same on every platform. The proxy takes ownership of
// the created style.
Style::Style() : QProxyStyle(QStyleFactory::create("Fusion")) {}

void Style::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                          const QWidget* widget) const
{
    const QRect rect = option->rect;
    switch (element) {
    case PE_PanelButtonCommand:
        return PaintButton(*painter, *option, widget);
    case PE_PanelButtonTool:
        return PaintToolButton(*painter, *option, widget);
    case PE_IndicatorCheckBox:
    case PE_IndicatorItemViewItemCheck:
        return PaintCheckBox(*painter, *option);
    case PE_IndicatorRadioButton:
        return PaintRadioButton(*painter, *option);
    case PE_PanelLineEdit:
        // A line edit with a frame is an input of its own. A frameless one gets a plain fill, as
        // an editor inside a table cell needs to cover the text below it, unless it sits in a
        // combo box or spin box, whose own painting must stay visible.
        if (const auto* frame = As<QStyleOptionFrame>(option); frame && frame->lineWidth > 0)
            PaintInput(*painter, *option, widget);
        else if (widget && !ReactsToWheel(widget->parent()))
            painter->fillRect(rect, option->palette.base());
        return;
    case PE_Frame:
    case PE_FrameGroupBox:
        return PaintFrame(*painter, *option, widget);
    case PE_FrameFocusRect:
        // Check boxes and radio buttons carry their focus state in the option, while item views
        // are judged by their window. Other widgets get no focus rectangle here.
        if (widget && (widget->inherits("QCheckBox") || widget->inherits("QRadioButton")) && HasKeyboardFocus(*option))
            ui::PaintBox(*painter, rect, theme::Hover, theme::Accent, 2);
        // A tree paints the ring of its current row without naming itself.
        else if ((!widget || qobject_cast<const QAbstractItemView*>(widget)) && KeyboardInUse(widget))
            ui::PaintFocusRing(*painter, rect);
        return;
    case PE_FrameTabWidget:
        return painter->fillRect(rect.left(), rect.top(), rect.width(), 1, theme::Hairline);
    case PE_FrameTabBarBase:
        return painter->fillRect(rect.left(), rect.bottom(), rect.width(), 1, theme::Hairline);
    case PE_PanelMenu:
        return ui::PaintBox(*painter, rect, theme::Surface, theme::Border, 0);
    case PE_PanelTipLabel:
        return painter->fillRect(rect, theme::Text);
    case PE_PanelItemViewItem:
        if (const auto* item = As<QStyleOptionViewItem>(option))
            PaintItemBackground(*painter, *item);
        return;
    case PE_IndicatorBranch:
        if (Has(*option, State_Children))
            ui::PaintChevron(*painter, rect, Has(*option, State_Open) ? Qt::DownArrow : Qt::RightArrow);
        return;
    case PE_IndicatorHeaderArrow:
        // Qt reports an ascending sort as SortDown, so an ascending column shows the arrow
        // pointing up.
        if (const auto* header = As<QStyleOptionHeader>(option))
            ui::PaintChevron(*painter, rect,
                             header->sortIndicator == QStyleOptionHeader::SortDown ? Qt::UpArrow : Qt::DownArrow,
                             theme::Accent, 3.5);
        return;
    case PE_IndicatorArrowUp:
        return ui::PaintChevron(*painter, rect, Qt::UpArrow);
    case PE_IndicatorArrowDown:
        return ui::PaintChevron(*painter, rect, Qt::DownArrow);
    case PE_IndicatorArrowLeft:
        return ui::PaintChevron(*painter, rect, Qt::LeftArrow);
    case PE_IndicatorArrowRight:
        return ui::PaintChevron(*painter, rect, Qt::RightArrow);
    // Returning without drawing keeps Fusion's own lines away; through the default case they would
    // appear. A menu's border is already part of PE_PanelMenu.
    case PE_FrameMenu:
    case PE_FrameLineEdit:
    case PE_PanelScrollAreaCorner:
    case PE_IndicatorTabTearLeft:
    case PE_IndicatorTabTearRight:
        return;
    default:
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }
}

void Style::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                        const QWidget* widget) const
{
    switch (element) {
    case CE_PushButtonBevel:
        return PaintButton(*painter, *option, widget);
    case CE_PushButtonLabel:
        return PaintButtonLabel(*painter, *As<QStyleOptionButton>(option), widget);
    case CE_TabBarTabShape:
        return PaintTab(*painter, *As<QStyleOptionTab>(option));
    case CE_TabBarTabLabel: {
        QStyleOptionTab tab = *As<QStyleOptionTab>(option);
        // A disabled tab keeps the colour of its palette, so it does not look selectable.
        if (Has(tab, State_Enabled))
            tab.palette.setColor(QPalette::WindowText, Has(tab, State_Selected) ? theme::Accent : theme::TextSecondary);
        return QProxyStyle::drawControl(element, &tab, painter, widget);
    }
    case CE_HeaderSection:
    case CE_HeaderEmptyArea:
        return PaintHeaderSection(*painter, *option);
    case CE_HeaderLabel: {
        QStyleOptionHeader header = *As<QStyleOptionHeader>(option);
        header.palette.setColor(QPalette::ButtonText, theme::TextSecondary);
        // Qt sets State_On on the header of a section that holds selected cells. Clearing it keeps
        // the label the same whatever is selected.
        header.state &= ~State_On;
        header.text = header.fontMetrics.elidedText(header.text, Qt::ElideRight, header.rect.width());
        // Calls the common style directly and so passes over Fusion's drawing of the label. Going
        // through QProxyStyle would hand the option to Fusion instead.
        return QCommonStyle::drawControl(element, &header, painter, widget);
    }
    case CE_MenuItem:
        return PaintMenuItem(*painter, *As<QStyleOptionMenuItem>(option));
    case CE_MenuEmptyArea:
        return;
    case CE_ProgressBar:
        return PaintProgress(*painter, *As<QStyleOptionProgressBar>(option));
    case CE_Splitter:
        return PaintSplitter(*painter, *option);
    default:
        QProxyStyle::drawControl(element, option, painter, widget);
    }
}

void Style::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                               const QWidget* widget) const
{
    switch (control) {
    case CC_ComboBox:
        return PaintComboBox(*painter, *As<QStyleOptionComboBox>(option), widget);
    case CC_SpinBox:
        return PaintSpinBox(*painter, *As<QStyleOptionSpinBox>(option), *this, widget);
    case CC_Slider:
        return PaintSlider(*painter, *As<QStyleOptionSlider>(option),
                           subControlRect(control, option, SC_SliderHandle, widget));
    case CC_ScrollBar:
        return PaintScrollBar(*painter, *As<QStyleOptionSlider>(option),
                              subControlRect(control, option, SC_ScrollBarSlider, widget));
    case CC_ToolButton: {
        QStyleOptionToolButton button = *As<QStyleOptionToolButton>(option);
        // Buttons in a tab bar, such as those that scroll it, can lie over tabs, so the area is
        // covered first. The last pixel row is left out to keep the line along the bar's bottom
        // edge unbroken.
        if (widget && qobject_cast<const QTabBar*>(widget->parent()))
            painter->fillRect(button.rect.adjusted(0, 0, 0, -1), theme::Surface);
        PaintToolButton(*painter, button, widget);
        // Moved only after the panel is painted: the label shifts 4 px to the right while the
        // panel keeps the full rectangle.
        if (button.toolButtonStyle == Qt::ToolButtonTextBesideIcon)
            button.rect.adjust(4, 0, 0, 0);
        return drawControl(CE_ToolButtonLabel, &button, painter, widget);
    }
    default:
        QProxyStyle::drawComplexControl(control, option, painter, widget);
    }
}

QIcon Style::standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const
{
    // Built once, on the first call. An icon that is not listed comes from the base style.
    static const QHash<StandardPixmap, QString> names{
        {SP_LineEditClearButton, "close"},
        {SP_TabCloseButton, "close"},
        {SP_ArrowBack, "arrow_back"},
        {SP_ArrowForward, "arrow_forward"},
        {SP_FileDialogToParent, "arrow_upward"},
        {SP_FileDialogNewFolder, "create_new_folder"},
        {SP_FileDialogListView, "view_list"},
        {SP_FileDialogDetailedView, "table_rows"},
        {SP_DirIcon, "folder"},
        {SP_FileIcon, "description"},
    };
    return names.contains(icon) ? ui::Icon(names[icon]) : QProxyStyle::standardIcon(icon, option, widget);
}

void Style::polish(QWidget* widget)
{
    // The base style goes first, so that the settings below have the last word.
    QProxyStyle::polish(widget);
    // With AutoText Qt guesses from the content whether it is markup, so a name like "<b>Anna</b>"
    // would turn bold; now it shows as typed. A label that wants markup must ask for Qt::RichText
    // explicitly. Tooltips are covered because Qt shows them in a QLabel subclass.
    if (auto* label = qobject_cast<QLabel*>(widget); label && label->textFormat() == Qt::AutoText)
        label->setTextFormat(Qt::PlainText);
    // A font set by the screen's own code wins. As setFont sets this same attribute, polishing the
    // widget again does not replace the font either.
    if (qobject_cast<QHeaderView*>(widget) && !widget->testAttribute(Qt::WA_SetFont))
        widget->setFont(theme::Font(12, QFont::DemiBold));
    if (qobject_cast<QTabBar*>(widget) && !widget->testAttribute(Qt::WA_SetFont))
        widget->setFont(theme::Font(theme::FontSize, QFont::Medium));
    // Items are painted on the viewport, which needs hover events to repaint the row under the
    // pointer.
    if (auto* view = qobject_cast<QAbstractItemView*>(widget))
        view->viewport()->setAttribute(Qt::WA_Hover);
    // A scroll bar declares that it paints all its pixels, but PaintScrollBar draws just the
    // handle. Without this, the background would not be cleared and a moving handle would leave
    // traces.
    if (qobject_cast<QScrollBar*>(widget))
        widget->setAttribute(Qt::WA_OpaquePaintEvent, false);
    if (auto* calendar = qobject_cast<QCalendarWidget*>(widget))
        PolishCalendar(calendar);
    if (ReactsToWheel(widget)) {
        // Under WheelFocus the wheel itself gives the widget focus before the event arrives, and
        // the filter's focus test would then let the change through. Stricter policies stay as
        // they are.
        if (widget->focusPolicy() == Qt::WheelFocus)
            widget->setFocusPolicy(Qt::StrongFocus);
        widget->installEventFilter(this);
    }
}

bool Style::eventFilter(QObject* watched, QEvent* event)
{
    // The cast holds because ReactsToWheel accepts widgets only. Returning true keeps the event
    // from the input, and ignoring it makes Qt offer it to the parent, so the surrounding page
    // scrolls on. An input with focus still reacts to the wheel.
    if (event->type() == QEvent::Wheel && ReactsToWheel(watched) && !static_cast<QWidget*>(watched)->hasFocus()) {
        event->ignore();
        return true;
    }
    return QProxyStyle::eventFilter(watched, event);
}

} // namespace korvane
