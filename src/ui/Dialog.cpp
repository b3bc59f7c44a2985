/*
 * Stacks a title, a scrolling body, a message line and a row of buttons on a modal card, and runs
 * it from opening to its answer. ShowAsync opens the card and waits. By default OnOk leads to
 * Accept, which emits Accepted and then closes, while OnCancel merely closes, so the answer is
 * whether Accepted was emitted. A busy dialog has its card disabled, and Escape checks that same
 * state. CardGeometry derives size and place from the host rectangle and remembers the top edge
 * between calls.
 */
#include "ui/Dialog.h"

#include "ui/Buttons.h"
#include "ui/ElidedLabel.h"
#include "ui/Inputs.h"
#include "ui/Labels.h"
#include "ui/Mouse.h"
#include "ui/Notice.h"

#include <QStyle>

namespace korvane {
namespace {

constexpr int Inset = 24;
constexpr int NarrowestButton = 88;

} // namespace

Dialog::Dialog(const QString& title)
    : Layer(Mode::Dimmed),
      m_title(ui::Named("dialogTitle", new ElidedLabel(title))),
      m_error(ui::Named("dialogError", new Notice))
{
    using namespace ui;
    m_title->setFont(theme::Font(16, QFont::DemiBold));
    if (title.isEmpty())
        m_title->hide();
    m_titleRow = Row{Grow(m_title)}.Margins(Inset, 20, Inset, 4).Spacing(10).ToLayout();
    m_body = Column{}.ToLayout();
    m_errorRow = Column{m_error}.Margins(Inset, 0, Inset, theme::Padding).ToWidget();
    m_errorRow->hide();
    // The stretch stays in this row: side buttons go before it, the others after it, and a count
    // above 1 means that there is a button.
    m_buttons = Row{Stretch()}.Margins(Inset, 14).ToLayout();
    m_footer = Column{Divider(), m_buttons}.Spacing(0).ToWidget();
    m_footer->hide();
    Column{m_titleRow, Grow(m_body), m_errorRow, m_footer}.Spacing(0).AttachTo(Card());
    setAccessibleName(title);
}

QString Dialog::Title() const
{
    return m_title->text();
}

void Dialog::SetTitle(const QString& title)
{
    m_title->setText(title);
    m_title->setVisible(!title.isEmpty());
    setAccessibleName(title);
}

void Dialog::SetIcon(const QString& icon, theme::Tone tone)
{
    // The title alone makes a count of 1, so a second item means that an earlier icon sits at
    // index 0 and must go first.
    if (m_titleRow->count() > 1)
        delete m_titleRow->itemAt(0)->widget();
    m_titleRow->insertWidget(0, ui::IconLabel(icon, theme::ToneColor(tone), 24));
}

void Dialog::SetBody(const ui::Item& body, int padding)
{
    ui::ClearLayout(m_body);
    QScrollArea* area = ui::Scrolled(body, 0);
    // The top margin stops at 12: a padding of 24 gives 12 above and 24 on the other three sides.
    area->widget()->layout()->setContentsMargins(padding, std::min(padding, 12), padding, padding);
    m_body->addWidget(area);
    m_bodyContent = area->widget();
    // Reparenting moves the buttons behind the body in the tab order.
    m_footer->setParent(nullptr);
    Card()->layout()->addWidget(m_footer);
    // Losing its parent hid the footer, so its visibility is set anew; without buttons it stays
    // hidden.
    m_footer->setVisible(m_buttons->count() > 1);
}

void Dialog::SetPreferredSize(int width, int height)
{
    m_preferredSize = {width, height};
    Card()->layout()->invalidate();
}

QPushButton* Dialog::AddButton(QPushButton* button)
{
    button->setMinimumWidth(std::max(NarrowestButton, button->sizeHint().width()));
    m_buttons->addWidget(button);
    m_footer->show();
    return button;
}

QPushButton* Dialog::AddSideButton(QPushButton* button)
{
    m_buttons->insertWidget(m_sideButtons++, button);
    m_footer->show();
    return button;
}

QPushButton* Dialog::AddOkButton(const QString& text, const QString& name)
{
    // A date or time that cannot be read keeps the dialog open, rather than its value before being taken.
    QPushButton* ok = AddButton(ui::OnCommand(ui::PrimaryButton(name, text), this, &Dialog::OnOk));
    SetDefaultButton(ok);
    return ok;
}

QPushButton* Dialog::AddCancelButton(const QString& text, const QString& name)
{
    return AddButton(ui::OnClick(ui::Button(name, text), this, &Dialog::OnCancel));
}

void Dialog::AddOkCancel(const QString& okText)
{
    AddOkButton(okText);
    AddCancelButton();
}

void Dialog::ShowError(const QString& text)
{
    ShowNotice(text, theme::Tone::Danger);
}

QString Dialog::ShownError() const
{
    return m_errorRow->isHidden() ? QString() : m_error->text();
}

void Dialog::ShowNotice(const QString& text, theme::Tone tone)
{
    m_error->Show(text, tone);
    m_errorRow->setVisible(!text.isEmpty());
}

void Dialog::SetBusy(bool busy)
{
    if (busy == !Card()->isEnabled())
        return;
    if (busy) {
        // Focus is noted and moved before the card is disabled, because Qt takes it from a
        // disabled widget. The input may be deleted during the wait, which the QPointer notices.
        m_focusBeforeBusy = focusWidget();
        setFocus();
    }
    Card()->setEnabled(!busy);
    if (!busy && m_focusBeforeBusy)
        m_focusBeforeBusy->setFocus();
}

void Dialog::ShowWindow()
{
    if (IsOpen())
        return;
    // A question that interrupts long work is answered with the arrow, not the hourglass.
    auto arrow = std::make_shared<ArrowCursor>();
    // After this function returns the handler holds the last reference, which keeps the arrow
    // until the layer closes.
    connect(this, &Layer::Closed, this, [arrow]() mutable { arrow.reset(); });
    Open(MainWindow());
}

Task<bool> Dialog::ShowAsync()
{
    // The flag is shared with the handler because the dialog may be gone when the wait ends;
    // nothing after co_await may touch a member.
    const auto accepted = std::make_shared<bool>(false);
    connect(this, &Dialog::Accepted, this, [accepted] { *accepted = true; });
    ShowWindow();
    co_await WhenClosed();
    co_return *accepted;
}

void Dialog::Accept()
{
    if (!IsOpen())
        return;
    // Taking the focus from an input ends its editing, so that handlers of Accepted read the final
    // value.
    setFocus();
    emit Accepted();
    Close();
}

QRect Dialog::CardGeometry(const QRect& host) const
{
    const QSize room = host.marginsRemoved({Inset, Inset, Inset, Inset}).size();
    // The body scrolls down, but never sideways where the window has the room for it.
    const int bodyWidth = m_bodyContent ? m_bodyContent->minimumSizeHint().width() : 0;
    // With a room of 952, a preferred width of 460, buttons needing 300 and a body needing 600,
    // the card is 600 wide.
    const int width =
        std::min(room.width(), std::max({m_preferredSize.width(), m_footer->minimumSizeHint().width(), bodyWidth}));
    const int height = m_preferredSize.height() > 0 ? m_preferredSize.height() : CardHeightFor(width);
    QRect card = QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, QSize(width, height).boundedTo(room), host);
    // Once it is on the screen, a dialog whose content grows or shrinks keeps its top edge where the window allows,
    // rather than moving under the pointer; a new size of the window centres it again.
    if (!isVisible() || m_placedIn != host.size())
        m_top.reset();
    // QRect's bottom is inclusive, so in a host of height 400 a card of 352 gets an upper bound of
    // 399 - 24 - 352 = 23, below the lower bound of 24. The inner max keeps the bounds in the
    // order that std::clamp requires.
    if (m_top)
        card.moveTop(std::clamp(*m_top, host.top() + Inset,
                                std::max(host.top() + Inset, host.bottom() - Inset - card.height())));
    if (isVisible()) {
        m_top = card.top();
        m_placedIn = host.size();
    }
    return card;
}

void Dialog::OnEscape()
{
    if (Card()->isEnabled())
        OnCancel();
}

} // namespace korvane
