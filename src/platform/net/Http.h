#pragma once

#include "platform/runtime/Owner.h"

#include <string>

namespace tessarune {

/// How an HTTP request ended.
struct HttpResult {
    /// The whole body arrived, with a status that means success.
    bool ok = false;
    std::string body;
    /// Why not, for the trace.
    std::string error;
};

/// Fetches an http or https document without stalling a frame. `onDone` runs once, at the start of a
/// later frame, unless `owner` has ended or the request was cancelled.
Handle httpGet(const Owner& owner, const std::string& url, std::function<void(const HttpResult&)> onDone);

/// Whether any request is still under way.
bool isHttpBusy();

} // namespace tessarune
