#pragma once

#include <QObject>

namespace korvane {

/// The notifications of one record. Records are too many to be QObjects, so only those that are watched get one.
class RecordSignals : public QObject
{
    Q_OBJECT

signals:
    void PropertyChanged(const QString& propertyName);
    void ValueChanged();
};

} // namespace korvane
