#pragma once

#include "store/ColumnRef.h"
#include "ui/Dialog.h"

namespace korvane {

class PropertyGrid;

/// Read-only lines of name and value.
class PropDialog : public Dialog
{
    Q_OBJECT

public:
    explicit PropDialog(const QString& title = "Eigenschaften");

    void AddContent(const QString& name, const AnyValue& value);
    /// "NULL" for no value.
    static QString Pretty(const AnyValue& value);

private:
    PropertyGrid* m_lines;
};

} // namespace korvane
