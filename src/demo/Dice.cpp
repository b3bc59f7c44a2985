/*
 * Derives name-based UUIDs from the seeded engine, so the same seed repeats the same identifiers.
 */
#include "demo/Dice.h"

#include <QUuid>

namespace korvane::demo {

QString Dice::Guid()
{
    // Drawn in its own statement, which fixes the draw that becomes the upper half.
    const quint64 high = m_engine();
    const QByteArray name = QByteArray::number(high << 32 | m_engine());
    return QUuid::createUuidV5(QUuid(), name).toString(QUuid::WithoutBraces);
}

} // namespace korvane::demo
