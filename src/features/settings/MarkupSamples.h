#pragma once

#include <QString>

// What the sample buttons put into the two markup columns of the settings.
namespace korvane {

QString AdditionalPropertiesSample();
QString OrderItemSample();

} // namespace korvane
