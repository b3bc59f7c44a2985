#pragma once

#include <QColor>
#include <QString>

#include <vector>

namespace korvane {

struct PartnerOrderState
{
    int Number = 0;
    QString Description;
    QString Code;
    QString ComboDescription;
    QColor OrderColor;
};

/// The order states that a request passes through between partner companies.
struct PartnerOrderStates
{
    enum class CommunicationStates {
        REQUEST,
        REQUEST_TOSEND,
        REQUEST_SENDED,
        OFFER,
        ORDER,
        ORDER_TOSEND,
        ORDER_SENDED,
        ORDER_CONFIRMED
    };

    static const std::vector<PartnerOrderState>& States();
    /// Null for a number that is no partner state.
    static const PartnerOrderState* Find(int number);
};

} // namespace korvane
