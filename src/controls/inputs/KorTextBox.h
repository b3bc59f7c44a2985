#pragma once

#include <QLineEdit>

namespace korvane {

/// A text box that suggests the entries of a list of values, in a menu and by the Up and Down keys. A new text that
/// is typed becomes an entry.
class KorTextBox : public QLineEdit
{
    Q_OBJECT

public:
    explicit KorTextBox(const QString& lovKey);

signals:
    /// A suggestion was taken from the menu.
    void Chosen();

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    QStringList& Suggestions();
    void ShowSuggestions();

    QString m_lovKey;
    std::optional<QStringList> m_suggestions;
};

} // namespace korvane
