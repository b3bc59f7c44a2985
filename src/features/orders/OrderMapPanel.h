#pragma once

#include "controls/editor/RecordPanel.h"

class QPushButton;

namespace korvane {

class MapView;

/// The bound order's position on a map, and the button that finds it from the address. A red button says that the
/// order has no usable coordinates.
class OrderMapPanel : public RecordPanel
{
    Q_OBJECT

public:
    OrderMapPanel();

protected:
    Handler Load(TablePtr record) override;
    void Clear() override;

private:
    void ShowPosition();
    Handler CalculatePosition();

    MapView* m_map;
    QPushButton* m_calculate;
};

} // namespace korvane
