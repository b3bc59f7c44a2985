#pragma once

#include "ui/Notice.h"

class QPlainTextEdit;

namespace korvane {

/// Says, while markup is typed, where it cannot be read.
class MarkupNotice : public Notice
{
    Q_OBJECT

public:
    explicit MarkupNotice(QPlainTextEdit* source);
};

} // namespace korvane
