#include "store/wire/TextPool.h"

namespace korvane::wire {

QString TextPool::FromUtf8(std::string_view utf8)
{
    constexpr qsizetype BlockSize = 2048;
    const QByteArrayView bytes(utf8.data(), qsizetype(utf8.size()));
    if (bytes.size() > BlockSize / 8)
        return QString::fromUtf8(bytes);
    // A text has at most as many characters as bytes, and ends with a zero.
    if (m_used + bytes.size() + 1 > m_block.size()) {
        m_block = QString(BlockSize, Qt::Uninitialized);
        m_used = 0;
    }

    QString::DataPointer slice = m_block.data_ptr();
    slice.ptr += m_used;
    QChar* const begin = reinterpret_cast<QChar*>(slice.ptr);
    QChar* const end = m_decoder.appendToBuffer(begin, bytes);
    *end = u'\0';
    slice.size = end - begin;
    m_used += slice.size + 1;
    return QString(std::move(slice));
}

} // namespace korvane::wire
