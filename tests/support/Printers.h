#pragma once

#include <QString>

#include <ostream>

// Lets a failed expectation show texts instead of bytes.
inline void PrintTo(const QString& text, std::ostream* stream)
{
    *stream << (text.isNull() ? "(absent)" : '"' + text.toStdString() + '"');
}

inline void PrintTo(const QByteArray& bytes, std::ostream* stream)
{
    *stream << '"' << bytes.toStdString() << '"';
}
