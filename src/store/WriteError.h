#pragma once

#include "core/Error.h"

namespace korvane {

/// The server did not store or delete what it was asked to.
class WriteError : public Error
{
public:
    using Error::Error;
};

/// A checked save found that somebody else had changed the row; nothing was written.
class ConflictError : public WriteError
{
public:
    ConflictError()
        : WriteError("Der Datensatz wurde inzwischen von einem anderen Benutzer geändert. "
                     "Ihre Änderung wurde nicht gespeichert.")
    {}
};

/// The row to be written has gone: somebody else has deleted it since it was read. Nothing was written.
class GoneError : public WriteError
{
public:
    GoneError() : WriteError("Der Datensatz wurde inzwischen gelöscht. Ihre Änderung wurde nicht gespeichert.") {}
};

} // namespace korvane
