/*
 * Formats each reported error as one line, prints it to standard error and appends it to a bounded
 * list in memory that can be copied out or cleared. Access to the list holds the mutex of one
 * shared log, so threads may report and read at the same time.
 */
#include "playback/renderer/RendererLog.h"

#include <cstdio>
#include <deque>
#include <mutex>

#include <wx/filename.h>

namespace {

constexpr size_t kKeptEntries = 64;

struct Log {
    std::mutex mutex;
    std::deque<wxString> entries; // guarded by mutex
};

Log& TheLog()
{
    static Log log;
    return log;
}

} // namespace

void LogRendererError(const wxString& message, HResult code, const char* file, unsigned line)
{
    const wxString entry = wxString::Format("%s:%u: %s (0x%08X)", wxFileName(file).GetFullName(), line, message,
                                            static_cast<unsigned>(code));
    std::fprintf(stderr, "renderer: %s\n", static_cast<const char*>(entry.utf8_str()));
    Log& log = TheLog();
    std::lock_guard lock(log.mutex);
    log.entries.push_back(entry);
    // One entry is added per call, so dropping one is enough to keep the limit.
    if (log.entries.size() > kKeptEntries)
        log.entries.pop_front();
}

std::vector<wxString> RecentRendererErrors()
{
    Log& log = TheLog();
    std::lock_guard lock(log.mutex);
    return {log.entries.begin(), log.entries.end()};
}

void ClearRendererErrors()
{
    Log& log = TheLog();
    std::lock_guard lock(log.mutex);
    log.entries.clear();
}
