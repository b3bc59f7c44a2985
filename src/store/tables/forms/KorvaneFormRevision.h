/*
 * Declares one version entry of a form template. FormId says which template it belongs to and
 * Revision which version it is; State is text, not a numeric code.
 */
#pragma once

#include "store/Record.h"

namespace korvane {

/// A revision of a form template.
class KorvaneFormRevision final : public Table
{
    RECORD(KorvaneFormRevision);

    COMMON_COLUMNS(ShortCaptions);
    COLUMN(int, Revision, Header("Version"));
    COLUMN(int, FormId, Header("Formularnummer"));
    COLUMN(QString, Author, Header("Autor"));
    COLUMN(QString, Description, Header("Beschreibung"));
    COLUMN(QString, State, Header("Status"));
};

} // namespace korvane
