#pragma once

#include <QTextEdit>

namespace korvane {

/// A rich-text box whose document is read and written as RTF.
class RichEditBoxExtended : public QTextEdit
{
    Q_OBJECT
    Q_PROPERTY(QString RtfText READ RtfText WRITE SetRtfText NOTIFY RtfTextChanged USER true)

public:
    explicit RichEditBoxExtended(QWidget* parent = nullptr);

    /// The text that was set until the user edits it. A document of white space gives the empty text.
    QString RtfText() const { return m_rtfText; }
    void SetRtfText(const QString& rtf);

signals:
    /// The user has edited the document; SetRtfText does not raise it.
    void RtfTextChanged();

private:
    void TakeOverDocument();

    QString m_rtfText;
    bool m_lockChangeExecution = false;
};

} // namespace korvane
