#pragma once

#include "core/Handler.h"
#include "planning/operations/Transaction.h"
#include "store/RecordPtrs.h"

#include <QWidget>

#include <set>

class QAbstractButton;
class QPushButton;
class QFormLayout;
class QVBoxLayout;

namespace korvane {
class CategorySelectionControl;
class TimeTextBox;
} // namespace korvane

namespace korvane::board {

/// The details of one planned item with the actions that fit its state: save the duration, release, un-plan,
/// cancel, and take back. Every action is a planning operation; the panel closes only when it is done.
class PlannedItemPanel : public QWidget
{
    Q_OBJECT

public:
    explicit PlannedItemPanel(planning::PromptsPtr prompts);

    /// Reads the item, its order and family anew and fills the panel. False when the item has gone meanwhile.
    Guarded<bool> SetDataSource(KorvaneOrderItemPtr item);
    KorvaneOrderItemPtr Item() const { return m_item; }

signals:
    /// An action is done; these rows are to be loaded again.
    void Finished(std::set<int> employeeIds);

private:
    void AddRow(const QString& caption, const QString& value);
    void AddTitle(const QString& title);
    Handler Save();
    Handler Send();
    Handler Delete();
    Handler Storno();
    Handler PlanNew();
    Handler PlanNewAndDelete();
    /// What a command that is refused or fails leaves behind.
    enum class Refused {
        /// The button is enabled again; rows named out of date are loaded again and the panel closes.
        ReloadsRows,
        /// The panel stays open with the button disabled, until the user closes it and opens the item anew.
        KeepsPanel,
    };
    /// Runs one command with its button disabled.
    Handler Run(QPushButton* button, std::function<Task<planning::PlanResult>()> command,
                Refused refused = Refused::ReloadsRows);

    planning::PromptsPtr m_prompts;
    KorvaneOrderItemPtr m_item;
    KorvaneOrdersPtr m_order;
    bool m_changedByOther = false;
    QFormLayout* m_rows;
    QVBoxLayout* m_family;
    QFormLayout* m_timeParts;
    QWidget* m_warning;
    QWidget* m_durationRow;
    TimeTextBox* m_duration;
    QAbstractButton* m_sync;
    CategorySelectionControl* m_categories;
    QPushButton* m_save;
    QPushButton* m_send;
    QPushButton* m_delete;
    QPushButton* m_storno;
    QPushButton* m_planNew;
    QPushButton* m_planNewAndDelete;
};

} // namespace korvane::board
