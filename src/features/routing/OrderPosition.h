#pragma once

#include "core/Handler.h"
#include "geo/Position.h"
#include "store/RecordPtrs.h"
#include "ui/Dialog.h"

class QLineEdit;

namespace korvane {

class MapView;

/// Shows where an order's customer is, and finds the position anew from the address. It stores the position alone, and
/// the order that it was given takes it over.
class OrderPosition : public Dialog
{
    Q_OBJECT

public:
    explicit OrderPosition(KorvaneOrdersPtr order);

    /// Reads the order afresh and shows it; tells when it is gone. Ends when the dialog closes.
    static Handler ShowForOrder(QWidget* owner, int orderId);

private:
    void OnOk() override { StoreTypedPosition(); }
    Handler StoreTypedPosition();
    Handler CalculatePosition();
    Guarded<bool> Store(Position position);
    void ShowStored();
    void ShowOnMap(Position position);

    KorvaneOrdersPtr m_order;
    MapView* m_map;
    QLineEdit* m_lat;
    QLineEdit* m_lng;
    QPushButton* m_calculate;
};

} // namespace korvane
