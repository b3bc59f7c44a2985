/*
 * Draws the chat pane and turns clicks and typed text into calls of ChatViewModel. Show reads a
 * model, and ShowModel puts it on screen as a whole: filter line, input box and bubbles. ChatList
 * reports clicks through two callbacks, one for the record's label and one for the rest of the
 * bubble. The painting, the row heights and the hit tests all take their geometry from Bubble::Of,
 * so a change to the layout belongs there.
 */
#include "features/chat/ChatControl.h"

#include "store/tables/crm/KorvaneChat.h"
#include "ui/Buttons.h"
#include "ui/EmptyState.h"
#include "ui/Inputs.h"
#include "ui/Labels.h"
#include "ui/Layout.h"
#include "ui/Painting.h"
#include "ui/StateOverlay.h"

#include <QAbstractListModel>
#include <QListView>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>

namespace korvane {

namespace {

// Half of this lies above and half below each bubble, so two neighbours are 8 pixels apart.
constexpr int BubbleMargin = 8;
constexpr int BubblePadding = 8;
// The wide gap on the side away from the sender. In a row 300 wide, one's own bubble runs from 40
// to 8 before the right edge, which makes it 252 wide and leaves 236 for the text.
constexpr int OwnIndent = 40;

/// Where the parts of one message lie within its row.
struct Bubble
{
    QRect box;
    QRect label;
    QRect text;
    QRect footer;
    QRect accepted;

    // Stacks the parts from the top of the box downwards, each placed from the bottom of the one
    // before. The parts inside the box depend on the row's width and top, not on its height, and
    // HeightOf relies on that.
    static Bubble Of(const KorvaneChat& message, const QRect& row)
    {
        const QFontMetrics small(theme::SmallFont());
        const QFontMetrics body(theme::Font());
        const bool own = ChatViewModel::IsOwn(message);
        Bubble bubble;
        bubble.box = row.adjusted(own ? OwnIndent : BubbleMargin, BubbleMargin / 2, own ? -BubbleMargin : -OwnIndent,
                                  -BubbleMargin / 2);
        const QRect inner = bubble.box.adjusted(BubblePadding, BubblePadding, -BubblePadding, -BubblePadding);
        bubble.label = {inner.topLeft(), QSize(inner.width(), small.height())};
        const auto lines = int(Lines(message, inner.width()).size());
        // An empty text still takes one line, so the footer does not slide up under the label.
        // QRect's bottom is the last pixel row inside the rectangle, so an offset of 4 leaves
        // three rows free.
        bubble.text = {bubble.label.bottomLeft() + QPoint(0, 4),
                       QSize(inner.width(), std::max(1, lines) * body.lineSpacing())};
        bubble.footer = {bubble.text.bottomLeft() + QPoint(0, 4), QSize(inner.width(), small.height())};
        // Without an acknowledgement this part has no height, and the row is shorter by that line.
        bubble.accepted = {bubble.footer.bottomLeft(), QSize(inner.width(), message.Accepted ? small.height() : 0)};
        return bubble;
    }

    /// The whole text, however long its words: a message is read in the bubble, with nothing cut.
    static QStringList Lines(const KorvaneChat& message, int width)
    {
        return ui::WrapText(message.ChatText, theme::Font(), width, 0, ui::LongWord::Broken);
    }

    static int HeightOf(const KorvaneChat& message, int width)
    {
        // The 10,000 is merely a tall enough row to measure in; the result is taken from where the
        // last part ends.
        const Bubble bubble = Of(message, QRect(0, 0, width, 10'000));
        // Reverses the margins that Of takes off. If the last part ends at 100, the height is 100
        // + 8 + 4 + 1 = 113; the row's last pixel is 112, the box ends at 108, and the padding of
        // 8 remains below the last part.
        return bubble.accepted.bottom() + BubblePadding + BubbleMargin / 2 + 1;
    }
};

QString Footer(const KorvaneChat& message)
{
    return message.SenderEmployeeName + " · " + message.CreatedNice();
}

QString Acceptance(const KorvaneChat& message)
{
    return message.Accepted ? "gelesen " + message.AcceptText() : QString();
}

class ChatModel : public QAbstractListModel
{
public:
    void SetMessages(Records<KorvaneChat> messages)
    {
        beginResetModel();
        m_messages = std::move(messages);
        endResetModel();
    }
    void Changed(const KorvaneChatPtr& message)
    {
        // Looks for the same object, not for an equal Id. If the list was replaced while an
        // acknowledgement was being stored, nothing is found and nothing is repainted.
        const auto found = std::ranges::find(m_messages, message);
        if (found != m_messages.end()) {
            const QModelIndex at = index(int(found - m_messages.begin()));
            emit dataChanged(at, at);
        }
    }
    // An invalid index has row -1 and yields null here, so the mouse handlers can pass on what
    // indexAt returns and test just the message.
    KorvaneChatPtr At(int row) const { return row >= 0 && row < int(m_messages.size()) ? m_messages[row] : nullptr; }

    int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : int(m_messages.size()); }
    QVariant data(const QModelIndex& index, int role) const override
    {
        const KorvaneChatPtr message = At(index.row());
        if (!message)
            return {};
        // The delegate does not draw this string; it puts the whole message into words for
        // accessibility and other readers of the model.
        if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole)
            return message->ObjectDescription + " | " + message->ChatText + " | " + Footer(*message) + " | " +
                   Acceptance(*message);
        if (role == Qt::ToolTipRole)
            return message->Accepted ? QVariant() : QVariant("Ein Klick bestätigt die Nachricht.");
        return {};
    }

private:
    Records<KorvaneChat> m_messages;
};

class BubbleDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // The cast is unchecked: this delegate works with a ChatModel set directly on the view,
        // not with a proxy model in between.
        const KorvaneChatPtr message = static_cast<const ChatModel*>(index.model())->At(index.row());
        if (!message)
            return;
        const Bubble bubble = Bubble::Of(*message, option.rect);
        const bool own = ChatViewModel::IsOwn(*message);
        // One's own messages have the same colour whether acknowledged or not. Those of others
        // stand out until they are accepted.
        const QColor fill = own ? theme::AccentSoft : message->Accepted ? theme::Surface : theme::WarningSoft;
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        ui::PaintBox(*painter, bubble.box, fill, theme::Hairline);
        QFont label = theme::SmallFont();
        label.setUnderline(true);
        ui::PaintText(*painter, bubble.label, message->ObjectDescription, label, theme::Accent);
        painter->setFont(theme::Font());
        painter->setPen(theme::Text);
        // Draws the very lines that Bubble::Of counted, joined by line breaks and without word
        // wrap. If the painter wrapped the text itself, it could need more lines than the row has
        // room for.
        painter->drawText(bubble.text, Qt::AlignLeft | Qt::AlignTop,
                          Bubble::Lines(*message, bubble.text.width()).join(u'\n'));
        ui::PaintText(*painter, bubble.footer, Footer(*message), theme::SmallFont(), theme::TextSecondary);
        ui::PaintText(*painter, bubble.accepted, Acceptance(*message), theme::SmallFont(), theme::Success);
        painter->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const KorvaneChatPtr message = static_cast<const ChatModel*>(index.model())->At(index.row());
        return {option.rect.width(), message ? Bubble::HeightOf(*message, option.rect.width()) : 0};
    }
};

} // namespace

/// The messages as bubbles, one's own at the right.
class ChatList : public QListView
{
public:
    ChatList() : m_state(new StateOverlay(this))
    {
        setObjectName("ListViewChat");
        setModel(&m_model);
        setItemDelegate(new BubbleDelegate(this));
        setWordWrap(true);
        // Heights differ with the text, so the view must ask for the size of each row.
        setUniformItemSizes(false);
        setResizeMode(QListView::Adjust);
        setSelectionMode(QAbstractItemView::NoSelection);
        setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
        // Without tracking, move events arrive only while a button is held, and the cursor would
        // not change over a label.
        setMouseTracking(true);
    }

    /// `searched` is what found the messages; empty for all of them.
    void Show(const Records<KorvaneChat>& messages, const QString& searched = {})
    {
        if (searched.isEmpty())
            m_state->SetEmptyText("chat_bubble_outline", "Keine Nachrichten");
        else
            m_state->SetEmptyText(NothingFound::Icon, NothingFound::Text, NothingFound::Hint(searched));
        m_model.SetMessages(messages);
        m_state->SetEmpty(messages.empty());
        // The newest message is the last row.
        scrollToBottom();
    }
    void Refresh(const KorvaneChatPtr& message) { m_model.Changed(message); }
    StateOverlay* State() const { return m_state; }

    // Both callbacks must be set before the first click, as they are called without a check and an
    // empty std::function throws. ChatControl sets them in its constructor.
    std::function<void(KorvaneChatPtr)> labelClicked;
    std::function<void(KorvaneChatPtr)> messageClicked;

protected:
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        QListView::mouseReleaseEvent(event);
        const QModelIndex index = indexAt(event->position().toPoint());
        const KorvaneChatPtr message = m_model.At(index.row());
        if (!message || event->button() != Qt::LeftButton)
            return;
        const Bubble bubble = Bubble::Of(*message, visualRect(index));
        // The label lies inside the box and has to be tested first; otherwise a click on it would
        // count as a click on the message.
        if (bubble.label.contains(event->position().toPoint()))
            labelClicked(message);
        else if (bubble.box.contains(event->position().toPoint()))
            messageClicked(message);
    }
    void mouseMoveEvent(QMouseEvent* event) override
    {
        QListView::mouseMoveEvent(event);
        const QModelIndex index = indexAt(event->position().toPoint());
        const KorvaneChatPtr message = m_model.At(index.row());
        const bool onLabel =
            message && Bubble::Of(*message, visualRect(index)).label.contains(event->position().toPoint());
        viewport()->setCursor(onLabel ? Qt::PointingHandCursor : Qt::ArrowCursor);
    }

private:
    ChatModel m_model;
    StateOverlay* m_state;
};

ChatControl::ChatControl()
    : m_list(new ChatList),
      m_filterText(ui::Named("TextBlockFilterText", ui::Label())),
      m_search(ui::SearchField("autoSuggestBox", "Nachrichten durchsuchen")),
      m_input(ui::LineEdit("TextBoxNewMessage", "Nachricht schreiben und mit Enter senden"))
{
    setObjectName("chatControl");
    m_filterText->setTextFormat(Qt::PlainText);
    // Takes the limit from the database column, so no longer text can be typed than the column is
    // declared for.
    m_input->setMaxLength(ColumnOf(&KorvaneChat::ChatText).length);
    QWidget* clear = ui::OnClick(ui::IconButton("btnClearFilter", "filter_alt_off", "Alle Nachrichten zeigen"), this,
                                 [this] { Show(std::nullopt, {}); });
    QWidget* close = ui::OnClick(ui::IconButton("btnCloseChat", "close", "Chat schließen"), this, &QWidget::hide);
    m_filterLine = ui::Row{ui::IconLabel("assignment"), ui::Grow(m_filterText), clear}.ToWidget();
    ui::SetBackground(this, theme::Surface);
    ui::Column{ui::Row{ui::Heading("Chat"), ui::Stretch(), close}, m_search, m_filterLine, ui::Grow(m_list), m_input}
        .Margins(theme::Gap)
        .AttachTo(this);

    // Searches within the topic on screen, which after a click on a label is not the one that the
    // chat was opened with. A search starts with Enter, while emptying the field brings all
    // messages back at once.
    connect(m_search, &QLineEdit::returnPressed, this, [this] { Show(m_model.filterChat, m_search->text()); });
    connect(m_search, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (text.isEmpty())
            Show(m_model.filterChat, {});
    });
    connect(m_input, &QLineEdit::returnPressed, this, &ChatControl::Send);
    m_list->labelClicked = [this](const KorvaneChatPtr& message) {
        Show(ChatTopic{message->ObjectName, message->ObjectId, message->ObjectDescription}, {});
    };
    m_list->messageClicked = [this](const KorvaneChatPtr& message) { Acknowledge(message); };
    // An empty model has no topic, so the filter line and the input box stay hidden until
    // something has been read.
    ShowModel({});
}

Task<> ChatControl::InitializeChat(std::optional<ChatTopic> topic)
{
    // Kept for Rebuild. Clicks on labels and the clear button change the topic in m_model but not
    // this one.
    m_current = topic;
    // Clearing a filled field emits textChanged, which starts a Show for the old topic. The Show
    // below must come after it, so that its load on m_load is the later one.
    m_search->clear();
    co_await Show(std::move(topic), {});
}

Handler ChatControl::Show(std::optional<ChatTopic> topic, QString searchText)
{
    co_await m_load.Begin();
    const BusyScope busy(m_list->State());
    // The text is moved into Read, but ShowModel needs it afterwards for the hint about an empty
    // result.
    const QString searched = searchText;
    ShowModel(co_await ChatViewModel::Read(std::move(topic), std::move(searchText)), searched);
}

void ChatControl::ShowModel(ChatViewModel model, const QString& searched)
{
    m_model = std::move(model);
    m_filterLine->setVisible(m_model.IsFiltered());
    // The label comes from the messages: a record without any shows none.
    m_filterText->setText(m_model.IsFiltered() && !m_model.KorvaneChats.empty()
                              ? m_model.KorvaneChats.front()->ObjectDescription
                              : QString());
    m_input->setVisible(m_model.TakesMessages());
    m_list->Show(m_model.KorvaneChats, searched);
}

Handler ChatControl::Send()
{
    if (!m_model.TakesMessages())
        co_return;
    // Copied before the first co_await, since m_model can be replaced while the message is being
    // stored.
    const ChatTopic topic = *m_model.filterChat;
    // Keeps a second Enter from sending the same text again. OnExit enables the box on every way
    // out, also when the insert throws; the text is then still there, because it is cleared after
    // the insert.
    m_input->setEnabled(false);
    const OnExit enabled(this, [this] { m_input->setEnabled(true); });
    const KorvaneChatPtr message =
        co_await ChatViewModel::AddNewChat(m_input->text(), topic.objectName, topic.objectId, topic.description);
    m_input->clear();
    m_model.KorvaneChats.push_back(message);
    m_list->Show(m_model.KorvaneChats);
}

Handler ChatControl::Acknowledge(KorvaneChatPtr message)
{
    // For one's own or an already accepted message this returns without writing, and the refresh
    // changes nothing.
    co_await ChatViewModel::SetAccepted(message);
    m_list->Refresh(message);
}

} // namespace korvane
