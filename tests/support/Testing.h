#pragma once

// What every test file includes.

#include "core/Error.h"
#include "core/Text.h"
#include "support/Await.h"
#include "support/Printers.h"

#include <QStringList>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace korvane {

/// Collects the failures that would be shown to the user. Without it, or a window that shows them, they fail the test.
class ReportedErrors
{
public:
    ReportedErrors() : m_previous(SetErrorSink([this](const QString& message) { messages << message; })) {}
    ReportedErrors(const ReportedErrors&) = delete;
    ReportedErrors& operator=(const ReportedErrors&) = delete;
    ~ReportedErrors() { SetErrorSink(m_previous); }

    QStringList messages;

private:
    ErrorSink m_previous;
};

} // namespace korvane
