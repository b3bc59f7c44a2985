#pragma once

#include <QString>
#include <QStringDecoder>

#include <string_view>

namespace korvane::wire {

/// Makes short texts that share blocks of memory, since a heap block each would be more than half overhead. They are
/// ordinary implicitly shared strings: a write detaches, and a block is freed with the last text in it.
class TextPool
{
public:
    QString FromUtf8(std::string_view utf8);

private:
    QString m_block;
    qsizetype m_used = 0;
    QStringDecoder m_decoder{QStringDecoder::Utf8, QStringDecoder::Flag::Stateless};
};

} // namespace korvane::wire
