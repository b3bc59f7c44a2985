#pragma once

#include "ui/Dialog.h"

namespace korvane {

/// Lists lines of text, such as what a run has done.
class ProtokollDialog : public Dialog
{
    Q_OBJECT

public:
    explicit ProtokollDialog(const QStringList& lines, const QString& title = "Protokoll");
};

} // namespace korvane
