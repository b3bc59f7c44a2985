#pragma once

#include "core/Handler.h"
#include "core/Task.h"
#include "ui/PropertyFlyout.h"

class QLineEdit;

namespace korvane {

/// The side panel in which an administrator changes one caption. It stays open when the change is refused.
class CustomizeTextBlock : public PropertyFlyout
{
    Q_OBJECT

public:
    /// Gets the new caption, or a null text for "back to the original".
    using Store = std::function<Task<>(QString text)>;

    CustomizeTextBlock(QWidget* owner, const QString& text, Store store);

signals:
    void Stored();

private:
    Handler Finish(QString text);

    Store m_store;
    bool m_storing = false;
};

} // namespace korvane
