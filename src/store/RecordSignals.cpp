#include "store/RecordSignals.h"

#include "store/Table.h"

namespace korvane {

RecordSignals* Table::Signals()
{
    if (!m_signals.sender)
        m_signals.sender = std::make_shared<RecordSignals>();
    return m_signals.sender.get();
}

void Table::NotifyPropertyChanged(const QString& propertyName)
{
    // A copy, since a receiver may drop the record.
    if (const auto sender = m_signals.sender) {
        emit sender->PropertyChanged(propertyName);
        emit sender->ValueChanged();
    }
}

} // namespace korvane
