/*
 * Keeps the settings of an archive job and wraps its runs. Pack and Extract both reset the per-run
 * state, hand the engine itself to a packer or extractor, and finish by sending the final event.
 * During a run that worker reads the settings back and reports through the engine, which passes
 * events to the callback on the thread that reports them.
 */
#include "platform/archive/ArchiveEngine.h"

#include <algorithm>
#include <cstring>

#include "platform/archive/ArchiveEntryName.h"
#include "platform/archive/ArchiveExtractor.h"
#include "platform/archive/ArchivePacker.h"
#include "platform/archive/ThreadUtf8Locale.h"

std::unique_ptr<ArchiveEngine> ArchiveEngine::Create(const char* engineName)
{
    if (engineName == nullptr || std::strcmp(engineName, ZipEngineName) != 0)
        return nullptr;
    return std::make_unique<ArchiveEngine>();
}

bool ArchiveEngine::AddFileAs(const wxString& path, const wxString& entryName)
{
    // A trailing slash is valid in an entry name but denotes a folder, and this entry stores a
    // file.
    if (!IsSafeArchiveEntryName(entryName) || entryName.EndsWith("/"))
        return false;
    m_files.push_back({path, entryName});
    return true;
}

void ArchiveEngine::SetEntryFolder(const wxString& entryName, const wxString& folder)
{
    // Few distinct folders serve many entries: each is kept once.
    auto known = std::find(m_entryFolders.begin(), m_entryFolders.end(), folder);
    if (known == m_entryFolders.end())
        known = m_entryFolders.insert(m_entryFolders.end(), folder);
    // An index stays right when the vector grows and moves its strings, which a pointer would not.
    // Naming an entry again replaces its folder.
    m_folderOfEntry[entryName] = static_cast<size_t>(known - m_entryFolders.begin());
}

const wxString* ArchiveEngine::FolderOfEntry(const wxString& entryName) const
{
    // This filter comes before the routing: an entry left out of a non-empty set is not written
    // even if it has its own folder.
    if (!m_onlyEntries.empty() && m_onlyEntries.count(entryName) == 0)
        return nullptr;
    const auto routed = m_folderOfEntry.find(entryName);
    return routed == m_folderOfEntry.end() ? &m_extractFolder : &m_entryFolders[routed->second];
}

int ArchiveEngine::Pack()
{
    BeginRun();
    const ThreadUtf8Locale utf8Names;
    return EndRun(ArchivePacker(*this).Run());
}

int ArchiveEngine::Extract()
{
    BeginRun();
    const ThreadUtf8Locale utf8Names;
    return EndRun(ArchiveExtractor(*this).Run());
}

void ArchiveEngine::BeginRun()
{
    m_cancelRequested = false;
    // No percentage equals -1, so the first report is sent even at 0.
    m_lastPercent = -1;
    m_failureDetail.clear();
}

int ArchiveEngine::EndRun(int result)
{
    // Every run ends with this event, whatever its result, so a window waiting for it
    // always closes.
    Send(ArchiveEventFinished, {});
    return result;
}

void ArchiveEngine::ReportEntryError(const wxString& name, int code)
{
    ArchiveEventInfo info;
    info.name = name;
    info.code = code;
    Send(ArchiveEventEntryError, std::move(info));
}

void ArchiveEngine::ReportProgress(int64_t done, int64_t total)
{
    // With a total of 200, 50 and 51 both give 25 and send one event; 52 gives 26 and sends the
    // next. A total of zero counts as complete.
    const int percent = total > 0 ? static_cast<int>(done * 100 / total) : 100;
    if (percent == m_lastPercent)
        return;
    m_lastPercent = percent;
    ArchiveEventInfo info;
    info.percent = percent;
    Send(ArchiveEventProgress, std::move(info));
}

void ArchiveEngine::Send(int event, ArchiveEventInfo info)
{
    if (!m_callback)
        return;
    info.engine = this;
    m_callback(event, info);
}
