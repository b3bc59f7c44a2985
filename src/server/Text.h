#pragma once

#include <string>
#include <string_view>
#include <vector>

/// The server's rules for text, which is UTF-8 throughout.
namespace korvane::server {

/// The text without its case, umlauts included.
std::string Folded(std::string_view text);

/// Orders as a German dictionary does: "Ä" beside "A". Texts are equal when they differ in case only.
int CompareGerman(std::string_view a, std::string_view b);

/// Whether a name can serve as a column, as an XML element and as a file name alike.
bool IsPlainName(std::string_view name);

std::string_view Trimmed(std::string_view text);

/// The trimmed pieces between any of the separators, without the empty ones.
std::vector<std::string> Split(std::string_view text, std::string_view separators);

std::string Joined(const std::vector<std::string>& pieces, std::string_view separator);

std::string ToBase64(std::string_view bytes);
/// Refuses text that is not Base64.
std::string FromBase64(std::string_view text);

} // namespace korvane::server
