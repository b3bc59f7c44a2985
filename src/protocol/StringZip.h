#pragma once

#include <string>
#include <string_view>

namespace korvane {

/// The encoding of every answer: Base64 of the text's byte length (32 bits, little-endian) and its gzip stream.
/// Texts are UTF-8 here, so that large answers reach the XML parser without a conversion.
class StringZip
{
public:
    static std::string CompressString(std::string_view text);

    /// Throws Error when the body is no encoded answer. The bare body "NOK" stands for the empty text.
    static std::string DecompressString(std::string_view body);
};

} // namespace korvane
