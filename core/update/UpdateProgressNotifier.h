#pragma once

// What the load thread reports to its owner (the update loader window). The
// calls come from the load thread, and the per-file progress of the
// downloads from the HTTP client's thread.

#include "base/strings/StringUtf8.h"

#include <cstdint>

namespace Vivor::cc {

// Stages and results of an update run, in one numbering.
enum UpdateState : std::int32_t
{
    usNone = 0,
    usServiceStatus = 1,
    usServerCheck = 2, // also the result: the server answered its check
    usUpdateCheck = 3,
    usDownloading = 4,
    usInstalling = 5,
    usFinished = 6,
    usFailed = 7,
    usCancelled = 8,
    usMaintenance = 9,
};

class IUpdateProgressNotifier
{
public:
    virtual ~IUpdateProgressNotifier() = default;

    // During downloads: the file, its place among the running downloads and
    // their number, the bytes done and the total. Otherwise an empty text,
    // 0 and 0, and the overall step out of 9.
    virtual void updateProgress(std::int32_t state, const qal::base::CStringUtf8& text, std::int64_t index,
                                std::int64_t count, std::int32_t position, std::int32_t range) = 0;
    virtual void updateResult(std::int32_t code, const qal::base::CStringUtf8& text) = 0;
    // The attempt failed and the thread waits for resume or cancel.
    virtual void updateFailed() = 0;
    virtual void filesDownloadStarted(std::int32_t count) = 0;
    virtual void fileDownloaded(const qal::base::CStringUtf8& name, std::int32_t done, std::int32_t count) = 0;
};

} // namespace Vivor::cc
