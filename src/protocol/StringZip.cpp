#include "protocol/StringZip.h"

#include "core/Error.h"
#include "protocol/Answers.h"

#include <QByteArray>
#include <QtEndian>

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>

#include <libdeflate.h>

#define ZLIB_CONST
#include <zlib.h>

namespace korvane {

namespace {

constexpr qsizetype PrefixSize = sizeof(qint32);
constexpr int GzipWindowBits = MAX_WBITS + 16;
/// The fastest level: answers are short, and the time to pack one counts more than a few bytes on the line.
constexpr int FastestLevel = 1;
// Deflate cannot pack tighter than this, so a larger announced length is a lie that must not be allocated.
constexpr qint64 BestDeflateRatio = 1032;

[[noreturn]] void ThrowUnreadable()
{
    throw Error("Die Antwort des Servers ist nicht lesbar.");
}

constexpr std::array<signed char, 256> Base64Digits = [] {
    std::array<signed char, 256> digits{};
    digits.fill(-1);
    constexpr std::string_view alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    for (std::size_t digit = 0; digit < alphabet.size(); ++digit)
        digits[static_cast<unsigned char>(alphabet[digit])] = static_cast<signed char>(digit);
    return digits;
}();

/// Base64 as every answer comes, in whole groups of four and padded: decoded in one pass. Anything else is left to
/// the general decoder, which then says whether it is readable.
std::optional<QByteArray> FromPlainBase64(std::string_view text)
{
    const std::size_t padding = text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0;
    if (text.empty() || text.size() % 4 != 0)
        return std::nullopt;
    QByteArray bytes(qsizetype(text.size() / 4 * 3 - padding), Qt::Uninitialized);
    char* target = bytes.data();
    const std::size_t groups = text.size() / 4;
    for (std::size_t group = 0; group < groups; ++group) {
        const bool isLast = group + 1 == groups;
        std::uint32_t value = 0;
        for (std::size_t place = 0; place < 4; ++place) {
            const char c = text[group * 4 + place];
            const int digit = Base64Digits[static_cast<unsigned char>(c)];
            if (digit < 0 && !(isLast && c == '=' && place >= 4 - padding))
                return std::nullopt;
            value = value << 6 | std::uint32_t(std::max(digit, 0));
        }
        const std::size_t count = isLast ? 3 - padding : 3;
        for (std::size_t place = 0; place < count; ++place)
            *target++ = char(value >> (16 - 8 * place));
    }
    return bytes;
}

QByteArray FromBase64(std::string_view text)
{
    if (std::optional<QByteArray> plain = FromPlainBase64(text))
        return std::move(*plain);
    QByteArray encoded(text.data(), qsizetype(text.size()));
    if (text.find('\n') != std::string_view::npos)
        encoded.replace('\r', "").replace('\n', "");
    auto result = QByteArray::fromBase64Encoding(std::move(encoded), QByteArray::AbortOnBase64DecodingErrors);
    if (!result)
        ThrowUnreadable();
    return std::move(result.decoded);
}

/// Setting up an inflater takes a few kilobytes and some time, which costs more than reading a short answer; so each
/// thread keeps one. Reset, it works exactly as a new one would.
class KeptInflater
{
public:
    KeptInflater()
    {
        if (inflateInit2(&m_stream, GzipWindowBits) != Z_OK)
            throw std::bad_alloc();
    }
    KeptInflater(const KeptInflater&) = delete;
    KeptInflater& operator=(const KeptInflater&) = delete;
    ~KeptInflater() { inflateEnd(&m_stream); }

    z_stream& Fresh()
    {
        inflateReset(&m_stream);
        return m_stream;
    }

private:
    z_stream m_stream{};
};

/// A whole-buffer compressor packs a short answer in a fraction of the time that a streaming one needs, into the same
/// gzip format; each thread keeps one, since it holds its tables.
class KeptCompressor
{
public:
    KeptCompressor() : m_compressor(libdeflate_alloc_compressor(FastestLevel))
    {
        if (!m_compressor)
            throw std::bad_alloc();
    }
    KeptCompressor(const KeptCompressor&) = delete;
    KeptCompressor& operator=(const KeptCompressor&) = delete;
    ~KeptCompressor() { libdeflate_free_compressor(m_compressor); }

    libdeflate_compressor* Get() const { return m_compressor; }

private:
    libdeflate_compressor* m_compressor;
};

/// Output beyond the announced length is not read: a streaming inflater stops where the text is full, and takes the
/// text without the checksum after it.
std::string InflateAnnounced(QByteArrayView gzip, std::string text)
{
    thread_local KeptInflater inflater;
    z_stream& stream = inflater.Fresh();
    stream.next_in = reinterpret_cast<const Bytef*>(gzip.data());
    stream.avail_in = uInt(gzip.size());
    stream.next_out = reinterpret_cast<Bytef*>(text.data());
    stream.avail_out = uInt(text.size());
    const int status = inflate(&stream, Z_FINISH);
    // Z_BUF_ERROR with a full buffer means output beyond the announced length.
    if (stream.avail_out != 0 || (status != Z_STREAM_END && status != Z_BUF_ERROR))
        ThrowUnreadable();
    return text;
}

std::string Inflate(QByteArrayView gzip, qint32 length)
{
    thread_local const std::unique_ptr<libdeflate_decompressor, void (*)(libdeflate_decompressor*)> decompressor(
        libdeflate_alloc_decompressor(), libdeflate_free_decompressor);
    if (!decompressor)
        throw std::bad_alloc();
    std::string text(size_t(length), '\0');
    // The whole-buffer reader takes the plain header that every packer writes and a stream that ends in its checksum.
    // Everything else (a header with a checksum of its own, a missing checksum, more text than announced) is left to
    // the streaming reader, which reads or refuses it as it always has.
    constexpr qsizetype FlagsAt = 3;
    if (gzip.size() <= FlagsAt || gzip[FlagsAt] != 0)
        return InflateAnnounced(gzip, std::move(text));
    std::size_t written = 0;
    switch (libdeflate_gzip_decompress(decompressor.get(), gzip.data(), std::size_t(gzip.size()), text.data(),
                                       text.size(), &written)) {
    case LIBDEFLATE_SUCCESS:
        if (written != text.size())
            ThrowUnreadable();
        return text;
    default:
        return InflateAnnounced(gzip, std::move(text));
    }
}

} // namespace

std::string StringZip::CompressString(std::string_view text)
{
    thread_local const KeptCompressor compressor;
    QByteArray bytes(PrefixSize + qsizetype(libdeflate_gzip_compress_bound(compressor.Get(), text.size())),
                     Qt::Uninitialized);
    qToLittleEndian(qint32(text.size()), bytes.data());
    const std::size_t packed = libdeflate_gzip_compress(
        compressor.Get(), text.data(), text.size(), bytes.data() + PrefixSize, std::size_t(bytes.size() - PrefixSize));
    if (packed == 0)
        throw Error("Die Antwort lässt sich nicht packen.");
    bytes.truncate(PrefixSize + qsizetype(packed));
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
