#include "protocol/StringZip.h"

#include "core/Error.h"
#include "protocol/Answers.h"

#include <QByteArray>
#include <QtEndian>

#define ZLIB_CONST
#include <zlib.h>

namespace korvane {

namespace {

constexpr qsizetype PrefixSize = sizeof(qint32);
constexpr int GzipWindowBits = MAX_WBITS + 16;
constexpr int DefaultMemoryLevel = 8;
// Deflate cannot pack tighter than this, so a larger announced length is a lie that must not be allocated.
constexpr qint64 BestDeflateRatio = 1032;

[[noreturn]] void ThrowUnreadable()
{
    throw Error("Die Antwort des Servers ist nicht lesbar.");
}

QByteArray FromBase64(std::string_view text)
{
    QByteArray encoded(text.data(), qsizetype(text.size()));
    if (text.find('\n') != std::string_view::npos)
        encoded.replace('\r', "").replace('\n', "");
    auto result = QByteArray::fromBase64Encoding(std::move(encoded), QByteArray::AbortOnBase64DecodingErrors);
    if (!result)
        ThrowUnreadable();
    return std::move(result.decoded);
}

/// Setting up a compressor takes a quarter of a megabyte, which costs more than packing a short answer; so each thread
/// keeps one compressor and one inflater. Reset, a stream works exactly as a new one would.
template <int (*Reset)(z_streamp), int (*End)(z_streamp)>
class KeptStream
{
public:
    template <class Init>
    explicit KeptStream(Init init)
    {
        if (init(&m_stream) != Z_OK)
            throw std::bad_alloc();
    }
    KeptStream(const KeptStream&) = delete;
    KeptStream& operator=(const KeptStream&) = delete;
    ~KeptStream() { End(&m_stream); }

    z_stream& Fresh()
    {
        Reset(&m_stream);
        return m_stream;
    }

private:
    z_stream m_stream{};
};

std::string Inflate(QByteArrayView gzip, qint32 length)
{
    thread_local KeptStream<inflateReset, inflateEnd> inflater(
        [](z_streamp stream) { return inflateInit2(stream, GzipWindowBits); });
    z_stream& stream = inflater.Fresh();
    std::string text(size_t(length), '\0');
    stream.next_in = reinterpret_cast<const Bytef*>(gzip.data());
    stream.avail_in = uInt(gzip.size());
    stream.next_out = reinterpret_cast<Bytef*>(text.data());
    stream.avail_out = uInt(length);
    const int status = inflate(&stream, Z_FINISH);
    // Z_BUF_ERROR with a full buffer means output beyond the announced length, which is not read.
    if (stream.avail_out != 0 || (status != Z_STREAM_END && status != Z_BUF_ERROR))
        ThrowUnreadable();
    return text;
}

} // namespace

std::string StringZip::CompressString(std::string_view text)
{
    thread_local KeptStream<deflateReset, deflateEnd> deflater([](z_streamp stream) {
        return deflateInit2(stream, Z_BEST_SPEED, Z_DEFLATED, GzipWindowBits, DefaultMemoryLevel, Z_DEFAULT_STRATEGY);
    });
    z_stream& stream = deflater.Fresh();

    QByteArray bytes(PrefixSize + qsizetype(deflateBound(&stream, text.size())), Qt::Uninitialized);
    qToLittleEndian(qint32(text.size()), bytes.data());
    stream.next_in = reinterpret_cast<const Bytef*>(text.data());
    stream.avail_in = uInt(text.size());
    stream.next_out = reinterpret_cast<Bytef*>(bytes.data() + PrefixSize);
    stream.avail_out = uInt(bytes.size() - PrefixSize);
    if (deflate(&stream, Z_FINISH) != Z_STREAM_END)
        throw Error("Die Antwort lässt sich nicht packen.");
    bytes.truncate(PrefixSize + qsizetype(stream.total_out));
    return bytes.toBase64().toStdString();
}

std::string StringZip::DecompressString(std::string_view body)
{
    if (body == answers::Refused)
        return {};
    const QByteArray bytes = FromBase64(body);
    if (bytes.size() < PrefixSize)
        ThrowUnreadable();
    const auto length = qFromLittleEndian<qint32>(bytes.data());
    const QByteArrayView gzip = QByteArrayView(bytes).sliced(PrefixSize);
    if (length < 0 || length > gzip.size() * BestDeflateRatio)
        ThrowUnreadable();
    return length == 0 ? std::string() : Inflate(gzip, length);
}

} // namespace korvane
