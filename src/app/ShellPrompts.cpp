#include "app/ShellPrompts.h"

#include "core/Format.h"
#include "ui/Message.h"
#include "ui/Notice.h"

#include <QEvent>
#include <QPainter>

namespace korvane {
namespace {

/// Several loads often fail for one reason; the user reads it once.
void ShowOnce(const QString& text)
{
    const bool isShown = std::ranges::any_of(Layer::OpenLayers(), [&](const Layer* layer) {
        const auto* message = qobject_cast<const Message*>(layer);
        return message && message->Info() == text;
    });
    if (!isShown && Layer::MainWindow())
        Detach(ui::TellError(text));
}

/// While the dialog of a lost connection is open, it alone speaks about the server.
bool AsksAboutConnection()
{
    return std::ranges::any_of(Layer::OpenLayers(), [](const Layer* layer) {
        return dynamic_cast<const DatabaseErrorMessage*>(layer) != nullptr;
    });
}

/// Floats at the foot of the window and takes no input: nothing needs to be done about it.
class SilenceNote : public Notice
{
public:
    explicit SilenceNote(QWidget* window) : Notice({}, theme::Tone::Warning)
    {
        setObjectName("serverSilence");
        setParent(window);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        window->installEventFilter(this);
    }

    void Say(const QString& text)
    {
        // Above what was open when it appeared; a dialog that opens later, such as the one for a lost connection,
        // covers it.
        const bool appears = isHidden();
        Show(text, theme::Tone::Warning);
        Place();
        if (appears)
            raise();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == parentWidget() && event->type() == QEvent::Resize)
            Place();
        return false;
    }

    void paintEvent(QPaintEvent* event) override
    {
        Notice::paintEvent(event);
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(theme::ToneColor(theme::Tone::Warning));
        painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), theme::Radius, theme::Radius);
    }

private:
    void Place()
    {
        const QWidget* window = parentWidget();
        // On one line where the window allows, so that the note does not change its shape as the seconds count.
        const QMargins margins = contentsMargins();
        const int width = std::min(fontMetrics().horizontalAdvance(text()) + margins.left() + margins.right() + 2,
                                   window->width() - 2 * theme::Padding);
        const int height = heightForWidth(width);
        setGeometry((window->width() - width) / 2, window->height() - height - 3 * theme::Padding, width, height);
    }
};

} // namespace

ShellPrompts::ShellPrompts(std::function<void()> endApplication)
    : m_endApplication(std::move(endApplication)), m_previousSink(SetErrorSink(ShowOnce))
{
    Install(this);
}

ShellPrompts::~ShellPrompts()
{
    SetErrorSink(m_previousSink);
}

Task<bool> ShellPrompts::ConnectionLost(QString text, QString more)
{
    // The dialog says what has happened and asks whether to keep trying: the note that the client waits on would
    // answer for the user, so it gives way until the dialog has closed.
    if (m_silence)
        m_silence->Clear();
    return (new DatabaseErrorMessage(text, more))->ShowAsync();
}

Task<> ShellPrompts::ShowMessage(QString title, QString text, QString more)
{
    auto* message = new Message(text, title);
    message->SetMore(more);
    co_await message->ShowAsync();
}

void ShellPrompts::ServerSilent(std::chrono::seconds waited, QString server)
{
    QWidget* window = Layer::MainWindow();
    if (waited.count() == 0 || !window || AsksAboutConnection()) {
        if (m_silence)
            m_silence->Clear();
        return;
    }
    if (!m_silence || m_silence->parentWidget() != window)
        m_silence = new SilenceNote(window);
    static_cast<SilenceNote*>(m_silence.data())
        ->Say(QString("Der Server %1 hat seit %2 nicht geantwortet. Es wird weiter gewartet.")
                  .arg(server, CountOf(waited.count(), "Sekunde", "Sekunden")));
}

void ShellPrompts::EndApplication(const QString&)
{
    m_endApplication();
}

} // namespace korvane
