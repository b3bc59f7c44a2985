#pragma once

#include "controls/editor/dialogs/RecordDialog.h"

namespace korvane {

/// Edits and stores the definition of a user-defined column. Name and type end up in the server's schema, so only a
/// plain identifier and one of the offered types are taken.
class CustomColumnDialog : public RecordDialog
{
public:
    explicit CustomColumnDialog(KorvaneTableAdditionalFieldsPtr column);

protected:
    QString Objection(const Table& draft) const override;
};

} // namespace korvane
