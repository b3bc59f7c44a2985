#pragma once

#include "ui/ValueTable.h"

namespace korvane::ui {

/// Street, postcode and town: beside a name wherever namesakes may stand in one list, since these tell apart even two
/// of one name in one town.
template <typename Value>
std::vector<ValueColumn<Value>> AddressColumns(typename ValueColumn<Value>::template Reader<QString> street,
                                               typename ValueColumn<Value>::template Reader<QString> zip,
                                               typename ValueColumn<Value>::template Reader<QString> city)
{
    return {{.title = "Straße", .text = std::move(street), .width = 190},
            {.title = "PLZ", .text = std::move(zip), .width = 64},
            {.title = "Ort", .text = std::move(city), .width = 130}};
}

} // namespace korvane::ui
