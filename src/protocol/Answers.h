#pragma once

/// The status words with which the server answers.
namespace korvane::answers {

inline constexpr char Ok[] = "OK";
inline constexpr char Refused[] = "NOK";
inline constexpr char ChangedByOther[] = "CHANGED_BY_OTHER";
inline constexpr char NoDatabase[] = "NO_DATABASE_CONNECT";

} // namespace korvane::answers
