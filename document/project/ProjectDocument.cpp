/*
 * Starts, describes and rewinds the open project. The undo history is a list of snapshots, each
 * holding a whole project tree with the view that belongs to it, and m_position counts the entries
 * behind the present state. A step enters at once through PushUndoSnapshot, or in two stages, with
 * SetViewState filling m_pending and CommitPendingSnapshot recording it; both first cut off the
 * entries from m_position on. RestoreSnapshot feeds a stored tree back through LoadFromTree, which
 * swaps in a new model, so model pointers taken earlier do not survive it.
 */
#include "document/project/ProjectDocument.h"

#include "document/project/ProjectFormat.h"
#include "document/project/ProjectSettingsHost.h"
#include "model/timeline/RendererSurface.h"
#include "model/timeline/TimelineModel.h"

#include <utility>

ProjectDocument::ProjectDocument()
    : m_savedVersion(ProjectFormat::CurrentProjectVersion), m_model(std::make_unique<TimelineModel>(true))
{
}

ProjectDocument::~ProjectDocument() = default;

void ProjectDocument::StartNew()
{
    // Built before the lock is taken, so that m_lock is held just for the swap; the old model,
    // moved into previous, is destroyed after the lock is released.
    auto fresh = std::make_unique<TimelineModel>(true);
    std::unique_ptr<TimelineModel> previous;
    {
        std::lock_guard lock(m_lock);
        previous = std::exchange(m_model, std::move(fresh));
        m_fileList.clear();
        m_chapters.clear();
        m_notes.clear();
        m_paneLayout.reset();
        m_singleMedia = false;
        m_singleMediaPath.clear();
        m_storedWorkingCopyPath.clear();
        m_previewOption = 1;
        m_previewOptionPresent = false;
        m_secondVideoChoice.reset();
        m_fileVersion = ProjectFormat::CurrentProjectVersion;
        m_savedVersion = ProjectFormat::CurrentProjectVersion;
        m_modified = false;
    }
    // The stored trees describe the project just replaced and must not be restored into the new
    // one.
    ClearHistory();
}

void ProjectDocument::RestorePaneState()
{
    // Taken once: an undo step or a later open brings its own layout.
    std::optional<MarkupDocument> layout = std::exchange(m_paneLayout, std::nullopt);
    // Without a host the layout taken above is dropped, not kept for a later call.
    if (layout && m_settingsHost)
        m_settingsHost->RestorePaneLayout(*layout);
}

// Goes through the timeline item by item, so a file used by two items is listed twice. m_fileList
// plays no part: a listed file that no item uses is missing here.
bool ProjectDocument::GetMediaFiles(std::vector<wxString>* out) const
{
    out->clear();
    if (m_singleMedia) {
        if (!m_singleMediaPath.empty())
            out->push_back(m_singleMediaPath);
    } else if (m_model) {
        for (const auto& [id, item] : m_model->GetItemMap()) {
            if (!item->path.empty())
                out->push_back(item->path);
        }
    }
    return !out->empty();
}

bool ProjectDocument::HasContent() const
{
    return m_model && (m_singleMedia || !m_model->IsEmpty());
}

// ----- Undo history -----

void ProjectDocument::PushUndoSnapshot(UndoSnapshot* record, const wxString& description, bool markModified,
                                       bool includeRendererRecords)
{
    if (markModified)
        m_modified = true;
    WriteTree(&record->projectTree, {.writeMediaList = false, .includeRendererRecords = includeRendererRecords});
    // Drops the steps that could still be redone. With five entries and m_position 3, entries 3
    // and 4 go, the new one becomes entry 3 and m_position 4.
    TrimHistory(m_position);
    record->description = description;
    m_history.push_back(*record);
    m_historyChanged = true;
    m_position = static_cast<int>(m_history.size());
}

// Fills m_pending without touching the history or the modified flag. Negative selection and span
// values become 0; the scroll position is taken as it is.
bool ProjectDocument::SetViewState(const UndoSnapshot& view, const wxString& description, bool includeRendererRecords)
{
    m_pending.selectionStart = std::max<int64_t>(0, view.selectionStart);
    m_pending.selectionEnd = std::max<int64_t>(0, view.selectionEnd);
    m_pending.visibleSpan = std::max<int64_t>(0, view.visibleSpan);
    m_pending.scrollPosition = view.scrollPosition;
    m_pending.paneLayout = view.paneLayout;
    m_pending.activePane = view.activePane;
    m_pending.projectTree = MarkupDocument();
    m_pending.description = description;
    const ProjectWriteOptions viewTree{.writeMediaList = false, .includeRendererRecords = includeRendererRecords};
    return WriteTree(&m_pending.projectTree, viewTree);
}

void ProjectDocument::CommitPendingSnapshot()
{
    // An empty tree text means that no step is pending, so a second commit, or one after a
    // discard, does nothing.
    if (m_pending.projectTree.Text().empty())
        return;
    m_modified = true;
    TrimHistory(m_position);
    m_history.push_back(m_pending);
    m_position = static_cast<int>(m_history.size());
    m_historyChanged = true;
    // The history holds its own copy; emptying the text here keeps the same step from being
    // recorded twice.
    m_pending.projectTree.SetText(wxString());
    if (RendererSurface* renderer = m_model ? m_model->GetRenderer() : nullptr)
        renderer->OnEditStepEnded();
}

void ProjectDocument::DiscardPendingSnapshot()
{
    m_pending.projectTree.SetText(wxString());
}

// Keeps the first position entries and moves m_position to their end. Zero empties the list and
// the present size keeps it whole; anything outside that range changes nothing.
bool ProjectDocument::TrimHistory(int position)
{
    if (position < 0 || position > static_cast<int>(m_history.size()))
        return false;
    m_history.resize(static_cast<size_t>(position));
    m_history.shrink_to_fit();
    m_position = position;
    return true;
}

void ProjectDocument::ClearHistory()
{
    m_historyChanged = false;
    m_history.clear();
    m_history.shrink_to_fit();
    m_position = 0;
}

// Latest step first: with m_position 3 the names of entries 2, 1 and 0. The redo names run the
// other way, from entry 3 up to the end.
void ProjectDocument::GetUndoNames(std::vector<wxString>* out) const
{
    out->clear();
    for (int index = m_position - 1; index >= 0; --index)
        out->push_back(m_history[static_cast<size_t>(index)].description);
}

void ProjectDocument::GetRedoNames(std::vector<wxString>* out) const
{
    out->clear();
    for (size_t index = static_cast<size_t>(m_position); index < m_history.size(); ++index)
        out->push_back(m_history[index].description);
}

int ProjectDocument::RestoreSnapshot(int index, ProductionSettings* settings, MarkupDocument* layoutOut,
                                     UndoSnapshot* currentState, int64_t* selectionStart, int64_t* selectionEnd,
                                     int64_t* visibleSpan, int64_t* scrollPosition)
{
    if (index < 0 || index >= static_cast<int>(m_history.size()))
        return 0;
    // At the end of the history the present state is stored nowhere yet, so it is added first to
    // make a redo possible. With three entries and index 2, it becomes entry 3 and m_position then
    // goes to 2.
    if (m_position == static_cast<int>(m_history.size()) && index != m_position) {
        int cursor = 0;
        const bool withRecords =
            m_history[static_cast<size_t>(index)].projectTree.HasChild(ProjectFormat::RendererRecordsElement, cursor);
        PushUndoSnapshot(currentState, wxT("Current state"), true, withRecords);
    }
    // Taken after the push above, which may move the vector's elements and would leave an earlier
    // reference dangling.
    const UndoSnapshot& snapshot = m_history[static_cast<size_t>(index)];
    *layoutOut = snapshot.paneLayout;
    *selectionStart = snapshot.selectionStart;
    *selectionEnd = snapshot.selectionEnd;
    *visibleSpan = snapshot.visibleSpan;
    *scrollPosition = snapshot.scrollPosition;
    // When the load fails, m_position does not go to index, but the output values above are
    // already overwritten.
    if (LoadFromTree(snapshot.projectTree, settings, {}) != S_OK)
        return 0;
    m_position = index;
    m_historyChanged = true;
    return m_history[static_cast<size_t>(index)].activePane;
}
