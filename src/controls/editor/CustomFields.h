#pragma once

#include "store/CustomField.h"

#include <QWidget>
#include <vector>

namespace korvane {

/// The inputs of a table's user-defined columns. The editor that holds it initialises it, and binds the inputs like
/// any others.
class CustomFields : public QWidget
{
    Q_OBJECT

public:
    enum class Arrangement { TextRows, TypedGrid };

    explicit CustomFields(Arrangement arrangement) : m_arrangement(arrangement) {}

    /// Builds the inputs, once. Without fields the widget hides itself.
    void Initialize(const std::vector<CustomField>& fields);

private:
    Arrangement m_arrangement;
};

} // namespace korvane
