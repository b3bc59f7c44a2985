#pragma once

#include "controls/editor/RecordPanel.h"
#include "store/RecordPtrs.h"
#include "ui/ValueTable.h"

#include <array>

class QLabel;
class QPushButton;

namespace korvane {

/// The responses of the bound campaign, wave or customer, filtered by state, latest due date first. Their state can
/// be changed for several at once, one can be edited in a side panel, and all are written to a CSV file.
///
///     AddTab("Reaktionen", new ResponseList("CampaignId"));
class ResponseList : public RecordPanel
{
    Q_OBJECT

public:
    /// The responses whose column of this name holds the bound record's id.
    explicit ResponseList(QString ownerColumn);

    /// States as stored; "NEW" is what waves give persons.
    static inline const QString New = "neu";
    static inline const QString Pending = "in Bearbeitung";
    static inline const QString Success = "Erfolg";
    static inline const QString Closed = "geschlossen";

protected:
    Handler Load(TablePtr record) override;
    void Clear() override;

private:
    void RefreshList();
    void ReadFilter();
    void ShowFilter();
    bool IsShown(const QString& state) const;
    void OfferStates(const QPoint& position);
    Handler SetState(QString state);
    Handler EditSelected();
    Handler Export();

    QString m_ownerColumn;
    Records<KorvaneCampaignReponse> m_source;
    ValueTable<KorvaneCampaignReponsePtr>* m_list;
    QLabel* m_header;
    QPushButton* m_export;
    QPushButton* m_filter;
    /// Whether the new, pending, successful and closed responses are shown.
    std::array<bool, 4> m_shown{true, true, true, true};
};

} // namespace korvane
