#pragma once

#include <QTextEdit>

namespace korvane {

/// A text area with buttons for bold, italic and underline. Its value is the plain text: the formatting is not kept.
class KorRichEditBox : public QWidget
{
    Q_OBJECT

public:
    KorRichEditBox();

    QString Text() const { return m_editor->toPlainText(); }
    void SetText(const QString& text);

private:
    QWidget* FormatButton(const QString& name, const QString& icon, const QString& toolTip,
                          void (*toggle)(QTextEdit* editor));

    QTextEdit* m_editor;
};

/// Plain text that can be read, scrolled and copied.
struct KorRichTextBlock : QTextEdit
{
    KorRichTextBlock() { setReadOnly(true); }
    QString Text() const { return toPlainText(); }
    void SetText(const QString& text) { setPlainText(text); }
};

} // namespace korvane
