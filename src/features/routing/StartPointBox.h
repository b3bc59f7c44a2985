#pragma once

#include "core/Handler.h"
#include "geo/Position.h"
#include "store/files/NearestOrder.h"

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;

namespace korvane {

/// The address from which a search for nearby orders starts. Typing in it forgets the position.
class StartPointBox : public QWidget
{
    Q_OBJECT

public:
    /// Takes the address and the position from the request.
    explicit StartPointBox(const NearestOrderRequest& request);

    Position StartPoint() const { return m_position; }
    /// The request with the address and the position that are shown now.
    NearestOrderRequest Applied(NearestOrderRequest request) const;
    /// Geocodes the address unless its position is known. False when there is no usable one.
    Guarded<bool> Locate();

signals:
    void SearchRequested();

private:
    void SetPosition(Position position);
    void OnEdited();
    void Clear();

    QLineEdit* m_street;
    QLineEdit* m_zip;
    QLineEdit* m_city;
    QLineEdit* m_country;
    QLabel* m_coordinates;
    QPushButton* m_search;
    Position m_position;
};

} // namespace korvane
