#pragma once

#include <vector>

namespace korvane {

/// What one column of a table asks for.
struct ColumnNeed
{
    /// The width at which its header and its values show whole.
    int content = 0;
    /// The width it was given where it is laid out; 0 for a column that takes a share of what is left.
    int preferred = 0;
    /// No row shows anything in it: it keeps `content`, the width of its title, and leaves the room to the others.
    bool empty = false;
};

/// Widths for columns in a room: each is whole, at its preferred width if it has one, where the room allows, and the
/// columns that take a share get what is left over, or else the last that is not empty. Where it does not allow, the
/// narrowest stay whole, such as dates and numbers, as far as the others keep `least`, and the widest share what is
/// left alike. Where not even `least` fits for each, all are whole, and the table scrolls sideways.
std::vector<int> FitColumns(const std::vector<ColumnNeed>& needs, int room, int least);

} // namespace korvane
