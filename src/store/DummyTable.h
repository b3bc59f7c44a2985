#pragma once

#include <QString>

#include <array>

namespace korvane {

/// A row of a server view as texts, by position. Those beyond the view's columns are absent.
struct DummyTable
{
    /// Counts from 1.
    const QString& StrCol(size_t number) const { return texts.at(number - 1); }

    std::array<QString, 20> texts;
};

} // namespace korvane
