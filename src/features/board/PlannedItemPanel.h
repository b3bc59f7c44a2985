#pragma once

#include "core/Handler.h"
#include "planning/operations/Transaction.h"
#include "store/RecordPtrs.h"

#include <QWidget>

#include <set>

class QAbstractButton;
class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

namespace korvane {
class CategorySelectionControl;
class KorDouble;
class PropertyGrid;
class TimeTextBox;
} // namespace korvane

namespace korvane::board {

/// The details of one planned item with the actions that fit its state: save the duration, release, un-plan,
/// cancel, and take back. Every action is a planning operation; the panel closes only when it is done. An item that
/// somebody else has changed since the board read it is shown as stored, and nothing of it can be changed here until
/// it is opened again, as the panel's warning says.
class PlannedItemPanel : public QWidget
{
    Q_OBJECT

public:
    explicit PlannedItemPanel(planning::PromptsPtr prompts);

    /// Reads the item, its order and family anew and fills the panel. False without an item or when it has gone
    /// meanwhile.
    Guarded<bool> SetDataSource(KorvaneOrderItemPtr item);
    KorvaneOrderItemPtr Item() const { return m_item; }
    /// Whether somebody else has changed the item since the copy given to SetDataSource was read.
    bool IsChangedByOther() const { return m_changedByOther; }

signals:
    /// An action is done; these rows are to be loaded again.
    void Finished(std::set<int> employeeIds);
    /// Somebody else has deleted the item meanwhile, and the user has been told: the board is out of date.
    void Gone();

private:
    /// The order's and the item's values; a partner order shows its vehicle, insurance and customer instead of the
    /// item's end and times.
    void ShowValues(const KorvaneOrderItem& item, const KorvaneEmployee& employee);
    void ShowTimeParts(const KorvaneOrderItem& item);
    Guarded<> ShowFamily(KorvaneOrderItemPtr item, KorvaneOrderItemPtr main);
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
    PropertyGrid* m_values;
    PropertyGrid* m_timeParts;
    CategorySelectionControl* m_categories;
    QWidget* m_family;
    QVBoxLayout* m_familyRows;
    QWidget* m_durationRow;
    QLabel* m_durationCaption;
    TimeTextBox* m_duration;
    QLabel* m_durationText;
    QAbstractButton* m_subObject;
    QAbstractButton* m_sync;
    QWidget* m_offer;
    QLineEdit* m_offerNumber;
    KorDouble* m_offerAmount;
    QPushButton* m_save;
    QPushButton* m_send;
    QPushButton* m_delete;
    QPushButton* m_storno;
    QPushButton* m_planNew;
    QPushButton* m_planNewAndDelete;
};

} // namespace korvane::board
