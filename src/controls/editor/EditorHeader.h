#pragma once

#include "store/Table.h"

#include <QTimer>
#include <QWidget>

class QAbstractButton;
class QBoxLayout;
class QLabel;

namespace korvane {

class Notice;

/// The head of an editor: which record this is, who changed it last, and whether it is stored.
class EditorHeader : public QWidget
{
    Q_OBJECT

public:
    explicit EditorHeader(const TableInfo& table);

    void Show(const Table& record);
    /// Says "Gespeichert" for a moment.
    void ConfirmSaved();
    /// A reason is told on a line of its own below.
    void SetReadOnly(bool readOnly, const QString& reason = {});
    /// Draws a line below, where no tab bar does.
    void SetDivided(bool divided);
    void AddAction(QWidget* action);

signals:
    /// The command that asks for it, which says why where it cannot run.
    void RetryRequested(QAbstractButton* command);

private:
    void ShowState(const QString& text, const QColor& color);

    QLabel* m_title;
    QLabel* m_details;
    QLabel* m_state;
    QWidget* m_readOnly;
    Notice* m_readOnlyReason;
    QWidget* m_readOnlyNote;
    QWidget* m_unsaved;
    QWidget* m_divider;
    QBoxLayout* m_actions;
    QTimer m_confirmation;
};

} // namespace korvane
