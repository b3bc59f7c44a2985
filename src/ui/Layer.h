#pragma once

#include "core/Task.h"

#include <QPointer>
#include <QWidget>

class QAbstractButton;
class QKeyEvent;

#include <optional>

namespace korvane {

/// Something that lies over a window's content: the base of dialogs, flyouts, overlays and side panels. Layers are
/// children of the window, not windows of their own, so they stack, need no nested event loop, and never keep the
/// window from closing. A layer is made with `new`, opened once, and deletes itself after it has closed.
class Layer : public QWidget
{
    Q_OBJECT

public:
    ~Layer() override;

    /// Closes without asking. It does nothing the second time.
    void Close();
    bool IsOpen() const;
    /// Ends after the layer has closed, or has gone with its window.
    Task<> WhenClosed();

    /// The open layers, the topmost last.
    static QList<Layer*> OpenLayers();
    /// Closes all layers but the dialogs, as leaving a page does.
    static void CloseTransient();
    /// The window in which layers without an anchor appear.
    static QWidget* MainWindow();

    /// The button that Enter presses, unless the focus is in a search box or on another button; none for null.
    void SetDefaultButton(QAbstractButton* button) { m_defaultButton = button; }

signals:
    void Closed();

protected:
    /// A covering layer takes all input from the rest of its host; a docked one is no larger than its card.
    enum class Mode { Dimmed, Clear, Docked };

    explicit Layer(Mode mode);

    /// The white surface that holds the content.
    QWidget* Card() const { return m_card; }
    void Open(QWidget* host);
    void CloseWith(const QObject* owner);
    /// The card's height at a width, by its content.
    int CardHeightFor(int width) const;

    /// Where the card lies within the host.
    virtual QRect CardGeometry(const QRect& host) const = 0;
    virtual void OnEscape() { Close(); }
    /// Presses the default button.
    virtual void OnEnter();
    virtual void OnClickOutside() {}
    virtual bool IsTransient() const { return true; }

    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void Arrange();
    void TakeFocus();
    bool Blocks(const QWidget* widget) const;
    bool IsEscapeBeneath(const QObject* watched, const QKeyEvent* event) const;

    Mode m_mode;
    QWidget* m_card;
    QPointer<QWidget> m_previousFocus;
    QPointer<QAbstractButton> m_defaultButton;
    bool m_closed = false;
};

/// What the content of a layer answers, such as the choice in a side panel. The answer closes the layer, and whoever
/// awaits it goes on once the layer has closed or gone, never while it is being destroyed: with the answer, or with
/// nothing when it closed without one. Nobody needs the layer afterwards, so nobody has to ask whether it is still
/// there.
///
///     const LayerAnswer<bool> chosen(panel);
///     connect(content, &Content::OkPressed, panel, [chosen] { chosen.Give(true); });
///     panel->ShowWindow();
///     if (co_await chosen.Result() == true) ...
template <class T>
class LayerAnswer
{
public:
    explicit LayerAnswer(Layer* layer) : m_state(std::make_shared<State>(layer, layer->WhenClosed())) {}

    /// The first answer counts. Connect the content's signals with the layer as their context.
    void Give(T value) const
    {
        if (!m_state->value)
            m_state->value = std::move(value);
        if (m_state->layer)
            m_state->layer->Close();
    }

    Task<std::optional<T>> Result() const { return Await(m_state); }

private:
    struct State
    {
        QPointer<Layer> layer;
        Task<> closed;
        std::optional<T> value;
    };

    static Task<std::optional<T>> Await(std::shared_ptr<State> state)
    {
        co_await state->closed;
        co_return std::move(state->value);
    }

    std::shared_ptr<State> m_state;
};

} // namespace korvane
