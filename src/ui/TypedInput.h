#pragma once

#include <QLineEdit>

#include <optional>

namespace korvane {

/// An input whose text is read when it is left, and which may refuse it where it stands (`ui::ShowRefusal`). A command
/// asks every one below it before it runs (`TypedInput::FirstRefusing`).
class Refusable
{
public:
    /// Takes what is typed. False, with the text refused on the screen, where it cannot be read.
    virtual bool FinishOrRefuse() = 0;

protected:
    ~Refusable() = default;
};

/// A value typed as text and read when the input is left, with Enter, or by `Finish`. A text that cannot be read is
/// refused where it stands: it stays on the screen, framed red, with the reason in a tooltip, Tab does not leave it,
/// and the value stays the one before until the text is mended or Escape takes it back. Up and Down step the value.
class TypedInput : public QLineEdit, public Refusable
{
    Q_OBJECT

public:
    /// Takes what is typed. False when the text was refused.
    bool Finish();
    bool FinishOrRefuse() override { return Finish(); }
    /// False while the text shows what was refused.
    bool IsReadable() const { return !m_refused; }
    /// Takes what is typed in every input below the widget that is shown, or lies on a tab or page not shown at the
    /// moment, as a command does before it uses their values: false when one refuses its text, which is then brought
    /// forward and has the focus.
    static bool FinishAll(QWidget* root) { return !FirstRefusing(root); }
    /// The same for every `Refusable` input, giving the one that refused, or null.
    static QWidget* FirstRefusing(QWidget* root);

protected:
    TypedInput();

    /// Takes the text as the value, or tells why it cannot.
    virtual std::optional<QString> Take(const QString& typed) = 0;
    /// Shows the value's text, which also ends a refusal.
    void ShowText(const QString& text);
    /// Shows the value again.
    virtual void TakeBack() = 0;
    /// Up (1) or Down (-1) on a value that has been taken.
    virtual void Step(int direction) = 0;

    bool focusNextPrevChild(bool next) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool m_refused = false;
};

} // namespace korvane
