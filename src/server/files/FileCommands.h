/*
 * Declares the handlers of the file commands, which take the backend and one request and return
 * the text of the answer.
 */
#pragma once

#include "server/Backend.h"
#include "server/Request.h"

/// The commands that work on the file area.
namespace korvane::server {

std::string CreateDirectory(Backend& backend, const Request& request);
std::string CopyFile(Backend& backend, const Request& request);
std::string PostFile(Backend& backend, const Request& request);
std::string GetFile(Backend& backend, const Request& request);
std::string ListFiles(Backend& backend, const Request& request);
std::string RevokeForm(Backend& backend, const Request& request);
// Gives the client path of the highest package above the version sent, or "NO_VERSION_REQUIRED".
std::string CheckForNewVersion(Backend& backend, const Request& request);

} // namespace korvane::server
