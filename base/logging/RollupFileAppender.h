#pragma once

// A file appender that starts a new file at fixed UTC boundaries ("rollup-file"):
//   <appender name="main" type="rollup-file" file-name="logs/log%1.txt"
//             every="1d" logs-cleanup-period="30d"/>
// "%1" in the file name is replaced by a time stamp, year-month-day_hour-minute-second.
// "every" (and the optional "logs-cleanup-period") is a whole number followed by
// "d", "h" or "m", at least one minute. Boundaries are multiples of the period
// counted from 1970-01-01 00:00:00 UTC, so "1d" rolls at every UTC midnight.
// The switch happens with the first record at or after a boundary, into a file
// stamped with the boundary; with a cleanup period, files of the template
// older than it are removed at every roll-over.

#include "base/logging/FileAppender.h"

namespace qal::base::logging {

class CRollupFileAppender : public CFileAppender
{
public:
    CRollupFileAppender(const CStringUtf8& name, std::int32_t level, const CStringUtf8& baseFolder);

    void configure(const xml::CXmlElem& element) override;
    // Forgets the template, closes the file, rolls every day and cleans nothing.
    void reset() override;
    void save(xml::CXmlWriter& writer) override;
    // Rolls over when a boundary has passed, then writes the record. A failed
    // roll-over is reported on the standard error stream and retried with the
    // next record, which still goes to the former file.
    void write(const char* text, std::uint64_t length) override;

    // The date-time text of the next boundary.
    CStringUtf8 nextRollTime();

    // A period text in milliseconds. Throws ELoggingException
    // "CRollupFileAppender: '<text>' is invalid <param>" (param being
    // "every param" or "logsCleanupPeriod param") for anything but a number
    // followed by d, h or m giving at least one minute.
    static std::int64_t readPeriod(const CStringUtf8& text, const char* param);

    // A date-time text as it appears in file names: spaces become "_" and
    // colons "-".
    static CStringUtf8 fileTimeStamp(const CStringUtf8& dateTime);

    // Whether a folder entry name is a file of the template, and if so the
    // date-time text of its stamp.
    static bool matchesTemplate(const CStringUtf8& fileTemplate, const CStringUtf8& name,
                                CStringUtf8& dateTime);

private:
    void setPeriod(const CStringUtf8& text);
    CStringUtf8 pathFor(const CStringUtf8& dateTime) const;
    void removeOldFiles();

    CStringUtf8 m_every;
    CStringUtf8 m_cleanupPeriod;
    CStringUtf8 m_nextRollTime;
    std::int64_t m_period = 0;
    std::int64_t m_cleanupAge = 0;
    bool m_cleanup = false;
};

} // namespace qal::base::logging
