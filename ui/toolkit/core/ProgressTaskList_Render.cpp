// The end of a render: the owner's render graph reports that a render ended, and the
// list either starts the next segment of the current entry or ends the entry.
#include "ui/toolkit/core/ProgressTaskList.h"

void ProgressTaskList::HandleRenderEvents()
{
    if (!m_owner)
        return;
    int eventCode = 0;
    bool renderEnded = false;
    while (!renderEnded && m_owner->TakeRenderEvent(eventCode))
        renderEnded = eventCode == RenderEventComplete || eventCode == RenderEventUserAbort ||
                      eventCode == RenderEventErrorAbort;
    if (!renderEnded)
        return;

    m_owner->Stop();
    const int64_t renderLength = m_owner->GetRenderLength();
    const std::vector<int64_t> marks = m_owner->GetSegmentMarks();
    const int markCount = static_cast<int>(marks.size());
    const int segment = m_segmentIndex;
    const ProgressDialogEntry* entry = EntryAt(m_currentIndex);

    const bool wholeRenderDone = markCount == segment + 2 && marks[segment + 1] == renderLength;
    const int next = segment + 1;
    if (!wholeRenderDone && m_owner->HasMoreWork() && next != markCount && entry &&
        next < static_cast<int>(entry->sources.size())) {
        m_segmentIndex = next;
        if (next >= 0 && next < markCount && marks[next] < renderLength) {
            const wxString target = next < static_cast<int>(entry->targets.size()) ? entry->targets[next] : wxString();
            m_owner->SetNextOutput(target, entry->sources[next]);
            m_owner->ClearProgressWord();
            m_owner->RunRender(m_renderToFile);
            return;
        }
        m_renderToFile = false;
        EndCurrentEntry();
        return;
    }

    m_renderToFile = false;
    int64_t end = 0;
    if (entry)
        end = entry->total;
    else {
        std::lock_guard lock(m_displayMutex);
        end = m_total;
    }
    SetProgress(end); // both bars show the end of the entry
    EndCurrentEntry();
}
