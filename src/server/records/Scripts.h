#pragma once

#include "server/Backend.h"
#include "server/Request.h"

/// The SQL files that an administrator keeps in the data directory: `views/NAME.sql` holds one SELECT,
/// `procedures/NAME.sql` any statements.
namespace korvane::server {

/// Creates each of the two directories that is missing, with the samples in it.
void InstallSampleScripts(const std::filesystem::path& dataDirectory);

/// Replaces the views by those of the files. A faulty one is logged and left out.
void LoadViews(Backend& backend);

std::string RunProcedure(Backend& backend, const Request& request);

} // namespace korvane::server
