#pragma once

#include "core/Task.h"

#include <QString>

// The stored form of a user's password. Hashing is slow on purpose, so both work off the UI thread.
namespace korvane {

/// A salted Argon2id hash, for KorvaneUser::Password.
Task<QString> HashPassword(QString password);

/// Also knows the older form, the Base64 text of the password. Nothing stored accepts only the empty password, and
/// something unreadable accepts none.
Task<bool> VerifyPassword(QString stored, QString typed);

} // namespace korvane
