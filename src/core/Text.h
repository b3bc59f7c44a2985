#pragma once

#include <QString>

namespace korvane {

// u"Auftrag"_s is a QString that needs no allocation.
using namespace Qt::Literals::StringLiterals;

} // namespace korvane
