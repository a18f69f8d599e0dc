// What becomes of the files the entries write: patching, moving to their final
// paths, and deleting what is left over.
#include "ui/toolkit/core/ProgressTaskList.h"

#include <filesystem>
#include <stdexcept>

#include "platform/files/PathHelpers.h"
#include "ui/toolkit/core/OutputFileMove.h"
#include "ui/toolkit/core/ToolkitIds.h"

// Either function may be empty, since PatchCurrentAviFiles tests each one before calling it.
void ProgressTaskList::SetAviPostProcessing(AviPatcher patcher, FinishedFileStep finish)
{
    m_aviPatcher = std::move(patcher);
    m_finishedFileStep = std::move(finish);
}

bool ProgressTaskList::PatchCurrentAviFiles(double factor)
{
    const ProgressDialogEntry* entry = EntryAt(m_currentIndex);
    if (entry == nullptr)
        throw std::logic_error("PatchCurrentAviFiles needs a current entry");
    // Without patchAvi the finishing step is skipped too, and the call still counts as a success.
    if (!entry->patchAvi)
        return true;
    // The comparison is exact: any other factor skips the patcher, but the finishing step still
    // runs for each source that exists.
    const bool patch = factor == 1.0 || factor == ProgressUpperRateFactor;
    for (const wxString& source : entry->sources) {
        if (!FileExists(source))
            continue;
        if (patch && m_aviPatcher)
            m_aviPatcher(source, factor);
        if (m_finishedFileStep)
            m_finishedFileStep(source);
    }
    return true;
}

bool ProgressTaskList::MoveCurrentOutputs()
{
    const ProgressDialogEntry* entry = EntryAt(m_currentIndex);
    if (entry == nullptr)
        return false;
    if (!entry->moveOutputs)
        return true;
    bool allMoved = true;
    for (size_t i = 0; i < entry->sources.size(); ++i) {
        const wxString& source = entry->sources[i];
        if (!FileExists(source))
            continue;
        // Sources and targets pair up by index. With three sources and two targets, the third
        // source goes on with an empty target.
        const wxString target = i < entry->targets.size() ? entry->targets[i] : wxString();
        wxString reason;
        if (MoveOutputFile(source, target, &reason))
            continue;
        // The finished output is the user's work: keep it, out of the way of the removal
        // of intermediates, and say why and where.
        allMoved = false;
        const wxString kept = KeepOutputFileAside(source, target);
        {
            // DeleteIntermediateFiles and MoveFailureText take the same mutex. The inner block
            // releases it before TellUser runs, so they need not wait for the message.
            std::lock_guard lock(m_keptMutex);
            m_keptFiles.insert(source);
            m_keptFiles.insert(kept);
            // A later failure in the loop replaces this text, so only the last reason remains.
            m_moveFailure = reason;
        }
        TellUser(IDS_PROGRESS_OUTPUT_KEPT, reason, kept);
    }
    return allMoved;
}

wxString ProgressTaskList::MoveFailureText() const
{
    std::lock_guard lock(m_keptMutex);
    return m_moveFailure;
}

// Goes through the sources of every entry, not just the current one, so it belongs after the
// outputs have been moved or set aside.
void ProgressTaskList::DeleteIntermediateFiles()
{
    // Held for the whole loop, so no file can be marked as kept between the check and its removal.
    std::lock_guard lock(m_keptMutex);
    for (const ProgressDialogEntry& entry : m_entries)
        for (const wxString& source : entry.sources)
            if (m_keptFiles.count(source) == 0 && FileExists(source)) {
                std::error_code error;
                // With the error code argument a failed removal does not throw; the file stays and
                // the loop goes on.
                std::filesystem::remove(ToFsPath(source), error);
            }
}
