/*
 * Keeps the library's entries and everything keyed to them: layout, selection, pictures and facts.
 * Entries stay in the order they were added, while the layout holds positions into that vector,
 * sorted and cut into rows, so a change to the entries, the order, the view mode or the width has
 * to end in Relayout. Facts and pictures come in from two background workers, wait in queues and
 * are taken in short turns on the UI thread. Answers are matched by entry id, and ids are not
 * reused, so a late answer for a removed entry finds nothing. The owner, when there is one, is
 * told after the list is consistent again, except for the notice that precedes a removal.
 */
#include "ui/panes/MediaFileListView.h"

#include <algorithm>
#include <chrono>

#include <wx/dataobj.h>
#include <wx/dcclient.h>
#include <wx/filefn.h>
#include <wx/settings.h>

#include "playback/thumbnails/FileListThumbnailWorker.h"
#include "playback/thumbnails/MediaInfoRequest.h"
#include "playback/view/FrameImage.h"
#include "resources/StringTable.h"
#include "ui/panes/MediaFileListOwner.h"
#include "ui/panes/core/PaneIds.h"

namespace {

constexpr int kRowPadding = 6;

// Arrived pictures become bitmaps this often, for at most this long each time.
constexpr int kPictureIntervalMs = 15;
// The budget is looked at before each picture, so the last one may run past it. With 8 of every 15
// ms at most planned for pictures, about half the time is left for input and painting.
constexpr int kPictureBudgetMs = 8;
// Facts from the loader are taken for at most this long at a time.
constexpr int kFactsBudgetMs = 6;

// Packs the colour as 0xRRGGBB: red 0, green 120 and blue 215 give 0x0078D7.
uint32_t SystemHighlightRgb()
{
    const wxColour colour = wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHT);
    return (static_cast<uint32_t>(colour.Red()) << 16) | (colour.Green() << 8) | colour.Blue();
}

} // namespace

// No border: a themed border on a plain window would draw an entry field's frame.
MediaFileListView::MediaFileListView(wxWindow* parent)
    : wxWindow(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize,
               wxWANTS_CHARS | wxBORDER_NONE | wxFULL_REPAINT_ON_RESIZE),
      m_scrollBar(*this, [this] { Refresh(); }),
      m_worker(std::make_unique<FileListThumbnailWorker>()),
      m_loader([this](const MediaFileFactsRead& facts) {
          // Loader thread: the answer waits for the UI thread, which takes a batch at once.
          bool first = false;
          {
              // A queue that already holds something has a TakeFacts call on its way, so only the
              // answer that finds it empty posts one. A hundred answers arriving before the UI
              // thread's next turn cost a single call.
              std::lock_guard lock(m_factsMutex);
              first = m_factsWaiting.empty();
              m_factsWaiting.push_back(facts);
          }
          if (first)
              CallAfter(&MediaFileListView::TakeFacts);
      })
{
    // With this style nothing erases the background beforehand, so the paint handler must fill the
    // whole client area itself.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    SetBackgroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_LISTBOX));
    m_worker->SetThumbnailSize(kThumbWidth, kThumbHeight);
    m_worker->SetHighlightColour(SystemHighlightRgb());
    m_worker->SetResultHandler([this](std::unique_ptr<MediaInfoRequest> request) { OnThumbnail(std::move(request)); });
    m_pictureTimer.Bind(wxEVT_TIMER, [this](wxTimerEvent&) { TakeArrivedPictures(); });
    m_factsTimer.Bind(wxEVT_TIMER, [this](wxTimerEvent&) { TakeFacts(); });
    Bind(wxEVT_PAINT, &MediaFileListView::OnPaint, this);
    Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
        // The bar is placed first because Relayout takes the usable width from it.
        m_scrollBar.Place();
        Relayout();
        event.Skip();
    });
    Bind(wxEVT_LEFT_DOWN, &MediaFileListView::OnLeftDown, this);
    Bind(wxEVT_LEFT_UP, &MediaFileListView::OnLeftUp, this);
    Bind(wxEVT_MOTION, &MediaFileListView::OnMotion, this);
    Bind(wxEVT_LEFT_DCLICK, &MediaFileListView::OnDoubleClick, this);
    Bind(wxEVT_RIGHT_DOWN, &MediaFileListView::OnRightDown, this);
    Bind(wxEVT_MOUSEWHEEL, &MediaFileListView::OnWheel, this);
    Bind(wxEVT_KEY_DOWN, &MediaFileListView::OnKeyDown, this);
    // A menu or a dialog that takes the focus would otherwise find the tip over it.
    Bind(wxEVT_KILL_FOCUS, [this](wxFocusEvent& event) {
        HideTip();
        event.Skip();
    });
    Bind(wxEVT_SYS_COLOUR_CHANGED, [this](wxSysColourChangedEvent& event) {
        // Sound files are drawn in the highlight colour: their pictures are made again.
        m_worker->SetHighlightColour(SystemHighlightRgb());
        // Dropping the pictures is enough here: RequestVisibleThumbnails counts an entry without
        // one as missing and asks for it once its row is in view.
        for (const MediaFileEntry& entry : m_entries)
            if (entry.kind == MediaKind::Audio)
                m_thumbnails.erase(entry.id);
        Refresh();
        event.Skip();
    });
}

MediaFileListView::~MediaFileListView()
{
    // Neither worker may answer into a list that is going.
    m_loader.Stop();
    m_worker->Stop();
}

uint64_t MediaFileListView::AddFile(const wxString& path, MediaKind kind)
{
    // Exactly one id is used up for the one file, so the new entry's id is the one before
    // m_nextId. The first is 1, which leaves 0 free to mean no entry.
    AddFiles({{path, kind}});
    return m_nextId - 1;
}

// Paths are not compared with those already listed: the same path added twice makes two entries
// with their own ids. A caller that wants no duplicates asks HasPath first.
void MediaFileListView::AddFiles(const std::vector<std::pair<wxString, MediaKind>>& files)
{
    m_entries.reserve(m_entries.size() + files.size());
    m_indexOfId.reserve(m_entries.size() + files.size());
    std::vector<MediaFactsLoader::Request> facts;
    facts.reserve(files.size());
    for (const auto& [path, kind] : files) {
        const uint64_t id = m_nextId++;
        m_indexOfId[id] = m_entries.size();
        m_entries.push_back(MakeMediaFileEntry(id, path, kind));
        facts.push_back({id, path});
    }
    m_loader.Queue(std::move(facts));
    Relayout();
}

bool MediaFileListView::HasPath(const wxString& path) const
{
    return std::any_of(m_entries.begin(), m_entries.end(),
                       [&](const MediaFileEntry& entry) { return entry.path.CmpNoCase(path) == 0; });
}

// The pointers lead into m_entries and hold only until entries are next added, removed or cleared.
std::vector<const MediaFileEntry*> MediaFileListView::GetShownEntries() const
{
    std::vector<const MediaFileEntry*> shown;
    for (const size_t index : m_layout.sorted)
        shown.push_back(&m_entries[index]);
    return shown;
}

const MediaFileEntry* MediaFileListView::FindEntry(uint64_t id) const
{
    const auto found = m_indexOfId.find(id);
    return found == m_indexOfId.end() ? nullptr : &m_entries[found->second];
}

// An unknown id gives the number of entries, one past the last valid position, so callers must
// test for that before indexing.
size_t MediaFileListView::IndexOf(uint64_t id) const
{
    const auto found = m_indexOfId.find(id);
    return found == m_indexOfId.end() ? m_entries.size() : found->second;
}

std::vector<wxString> MediaFileListView::GetSelectedPaths() const
{
    std::vector<wxString> paths;
    // Walking the shown entries gives the order on screen; m_selected itself is sorted by id,
    // which is the order of adding.
    for (const MediaFileEntry* entry : GetShownEntries())
        if (m_selected.count(entry->id))
            paths.push_back(entry->path);
    return paths;
}

std::vector<wxString> MediaFileListView::GetAllPaths() const
{
    std::vector<wxString> paths;
    for (const MediaFileEntry* entry : GetShownEntries())
        paths.push_back(entry->path);
    return paths;
}

std::vector<wxString> MediaFileListView::GetPathsAsAdded() const
{
    std::vector<wxString> paths;
    for (const MediaFileEntry& entry : m_entries)
        paths.push_back(entry.path);
    return paths;
}

void MediaFileListView::SelectAll()
{
    for (const MediaFileEntry& entry : m_entries)
        m_selected.insert(entry.id);
    NotifySelection();
}

// Paths are compared exactly here, unlike in HasPath, and a path that no entry has is passed over.
void MediaFileListView::SelectPaths(const std::vector<wxString>& paths)
{
    m_selected.clear();
    for (const MediaFileEntry& entry : m_entries)
        if (std::find(paths.begin(), paths.end(), entry.path) != paths.end())
            m_selected.insert(entry.id);
    // The set is sorted, so focus and anchor go to the earliest added of the selected entries: of
    // ids 7, 3 and 9 it is 3.
    m_focusId = m_anchorId = m_selected.empty() ? 0 : *m_selected.begin();
    NotifySelection();
}

void MediaFileListView::NotifySelection()
{
    Refresh();
    if (m_owner)
        m_owner->OnSelectionChanged();
}

// The sources are stopped before the state they feed is emptied. m_nextId keeps counting, so an
// answer already under way cannot match an entry added later. A running picture timer stops itself
// at its next tick, when it finds nothing arrived.
void MediaFileListView::Clear()
{
    m_worker->ClearQueue();
    m_loader.ForgetAll();
    {
        std::lock_guard lock(m_factsMutex);
        m_factsWaiting.clear();
    }
    m_factsTaking.clear();
    m_factsTimer.Stop();
    m_entries.clear();
    m_indexOfId.clear();
    m_thumbnails.clear();
    m_requested.clear();
    m_arrived.clear();
    m_shownNames.clear();
    m_selected.clear();
    m_focusId = m_anchorId = 0;
    m_scrollBar.ScrollTo(0);
    Relayout();
}

// Removes the entries and all state kept under their ids, then lays out, and only then tells the
// owner, who therefore sees the finished list. Pictures and facts still queued for them are left
// alone: they are dropped when their id is not found.
void MediaFileListView::RemoveEntries(const std::vector<uint64_t>& ids, bool tell)
{
    if (ids.empty())
        return;
    // One pass over the entries, however many go.
    const std::set<uint64_t> going(ids.begin(), ids.end());
    std::vector<wxString> removedPaths;
    std::erase_if(m_entries, [&](const MediaFileEntry& entry) {
        if (!going.count(entry.id))
            return false;
        // The path is copied now because the entry no longer exists when the owner is told.
        removedPaths.push_back(entry.path);
        return true;
    });
    for (const uint64_t id : going) {
        m_loader.Forget(id);
        m_thumbnails.erase(id);
        m_requested.erase(id);
        m_selected.erase(id);
        m_shownNames.erase(id);
    }
    // Removal shifts the entries behind it, so every position is recorded anew: with ids 1, 2 and
    // 3, taking out 2 moves 3 from position 2 to 1. FindEntry below relies on this being done.
    m_indexOfId.clear();
    for (size_t index = 0; index < m_entries.size(); ++index)
        m_indexOfId[m_entries[index].id] = index;
    if (!FindEntry(m_focusId))
        m_focusId = m_anchorId = 0;
    Relayout();
    if (tell && m_owner) {
        for (const wxString& path : removedPaths)
            m_owner->OnItemRemoved(path);
        m_owner->OnSelectionChanged();
    }
}

void MediaFileListView::RemoveSelected()
{
    if (m_selected.empty())
        return;
    if (m_owner)
        m_owner->OnBeforeRemoveSelected();
    // The ids are passed as a copy, since RemoveEntries erases from m_selected while it goes
    // through them.
    RemoveEntries({m_selected.begin(), m_selected.end()}, true);
}

void MediaFileListView::RemoveUnused(const std::vector<wxString>& keep)
{
    std::vector<uint64_t> unused;
    for (const MediaFileEntry& entry : m_entries)
        if (entry.kind != MediaKind::RegisteredPicture && std::find(keep.begin(), keep.end(), entry.path) == keep.end())
            unused.push_back(entry.id);
    // The owner hears this whenever something is selected, whether or not a selected entry is
    // among the unused ones.
    if (!m_selected.empty() && m_owner)
        m_owner->OnBeforeRemoveSelected();
    RemoveEntries(unused, true);
}

void MediaFileListView::RenamePath(const wxString& path, const wxString& newPath)
{
    for (MediaFileEntry& entry : m_entries) {
        if (entry.path != path)
            continue;
        // Only the path and the name are taken from the new entry. The id stays, and with it
        // selection and focus; the other facts stand until the loader answers for the new path.
        const MediaFileEntry renamed = MakeMediaFileEntry(entry.id, newPath, entry.kind);
        entry.path = renamed.path;
        entry.name = renamed.name;
        m_shownNames.erase(entry.id);
        m_loader.Queue(entry.id, newPath); // its size and facts again
    }
    FileListThumbnailWorker::RemoveFromMediaInfoCache(path);
    RefreshPath(newPath);
    // The new name can change the entry's place in the order, so a repaint alone would not do.
    Relayout();
}

void MediaFileListView::RefreshPath(const wxString& path)
{
    FileListThumbnailWorker::RemoveFromMediaInfoCache(path);
    for (const MediaFileEntry& entry : m_entries) {
        if (entry.path.CmpNoCase(path) != 0)
            continue;
        m_thumbnails.erase(entry.id);
        // Forgetting the request as well makes the entry count as not asked for, so a picture is
        // requested again even if one was still pending.
        m_requested.erase(entry.id);
    }
    Refresh();
}

void MediaFileListView::SetViewMode(ViewMode mode)
{
    if (m_viewMode == mode)
        return;
    m_viewMode = mode;
    // Rows differ in height and in entries per row between the views, so the old offset would
    // point at unrelated entries.
    m_scrollBar.ScrollTo(0);
    Relayout();
}

void MediaFileListView::SetOrder(const LibraryOrder& order)
{
    m_order = order;
    Relayout();
}

int MediaFileListView::PerRow() const
{
    if (m_viewMode == ViewMode::Details)
        return 1;
    // A width of 640 gives (640 - 6) / 124 = 5 icons. The lower limit of 1 covers a window
    // narrower than one cell or not sized yet.
    return std::max(1, (ViewSize().x - kIconPadding) / kIconCellWidth);
}

int MediaFileListView::HeaderHeight() const
{
    return m_viewMode == ViewMode::Details ? GetCharHeight() + 10 : 0;
}

// With a text line of 15 pixels a heading is 27 high, a details row 18 + 6 = 24 and an icon row 72
// + 15 + 18 = 105.
int MediaFileListView::RowHeight(const LibraryRow& row) const
{
    const int line = LineHeight();
    if (row.IsHeading())
        return line + 12;
    if (m_viewMode == ViewMode::Details)
        return std::max(line, 18) + kRowPadding;
    return kThumbHeight + line + 3 * kIconPadding;
}

// Rebuilds the rows and their tops from the entries, the order and the width. Until it has run,
// m_layout may hold positions that no longer fit m_entries, so nothing should read the layout
// between a change and this call.
void MediaFileListView::Relayout()
{
    m_layout = LayOutLibrary(m_entries, m_order, static_cast<size_t>(PerRow()));
    // Set before the loop below, since RowHeight reads it through LineHeight.
    m_lineHeight = GetCharHeight();
    // Each top is the sum of the heights before it: a heading of 27 and two icon rows of 105 give
    // 0, 27, 132 and 237, the last being the content height.
    m_rowTops.assign(1, 0);
    m_rowTops.reserve(m_layout.rows.size() + 1);
    for (const LibraryRow& row : m_layout.rows)
        m_rowTops.push_back(m_rowTops.back() + RowHeight(row));
    m_laidOutWidth = ViewSize().x;
    UpdateScrollbar();
    Refresh();
}

int MediaFileListView::GetContentHeight() const
{
    return m_rowTops.empty() ? 0 : m_rowTops.back();
}

// Relayout and this method call each other until SetContent reports no change. At a width of 630
// five icons fit a row; a bar 17 pixels wide leaves 613 and room for four, which makes more rows.
void MediaFileListView::UpdateScrollbar()
{
    // The bar coming or going changes the width, and so how many icons fit a row.
    if (m_scrollBar.SetContent(GetContentHeight(), ViewSize().y - BodyTop()))
        Relayout();
}

void MediaFileListView::ScrollTo(int y)
{
    if (m_scrollBar.ScrollTo(y))
        Refresh();
}

// Goes from the id to the position in m_entries, from there to the position in the sorted order,
// and then to the row that holds it. Both searches are linear. An unknown id, or an entry in no
// row, gives an empty rectangle.
wxRect MediaFileListView::GetEntryRect(uint64_t id, bool scrollIntoView)
{
    const size_t index = IndexOf(id);
    if (index >= m_entries.size())
        return {};
    const auto at = std::find(m_layout.sorted.begin(), m_layout.sorted.end(), index);
    const size_t position = static_cast<size_t>(at - m_layout.sorted.begin());
    for (size_t rowIndex = 0; rowIndex < m_layout.rows.size(); ++rowIndex) {
        const LibraryRow& row = m_layout.rows[rowIndex];
        if (row.IsHeading() || position < row.first || position >= row.first + row.count)
            continue;
        const int height = RowHeight(row);
        if (scrollIntoView) {
            // The page is the height below the column headings. A row above it is brought to its
            // top, a row below it to its bottom: a top of 500 and a height of 105 with a page of
            // 400 scroll to 205.
            const int page = ViewSize().y - BodyTop();
            if (m_rowTops[rowIndex] < GetScrollOffset())
                ScrollTo(m_rowTops[rowIndex]);
            else if (m_rowTops[rowIndex] + height > GetScrollOffset() + page)
                ScrollTo(m_rowTops[rowIndex] + height - page);
        }
        // Read after the scrolling above, which changes the offset.
        const int y = BodyTop() + m_rowTops[rowIndex] - GetScrollOffset();
        if (m_viewMode == ViewMode::Details)
            return {0, y, ViewSize().x, height};
        // Position 12 in a row that starts at 10 is column 2, at x = 6 + 2 * 124 = 254.
        const int column = static_cast<int>(position - row.first);
        return {kIconPadding + column * kIconCellWidth, y, kIconCellWidth, height};
    }
    return {};
}

bool MediaFileListView::AreFactsRead() const
{
    // An empty list counts as read.
    return std::all_of(m_entries.begin(), m_entries.end(), [](const MediaFileEntry& entry) { return entry.factsRead; });
}

void MediaFileListView::TakeFacts()
{
    {
        // The lock covers only the hand-over, so the loader thread does not wait while facts are
        // put into entries.
        std::lock_guard lock(m_factsMutex);
        m_factsTaking.insert(m_factsTaking.end(), m_factsWaiting.begin(), m_factsWaiting.end());
        m_factsWaiting.clear();
    }
    // Sorted by what the facts hold, the order follows them as they arrive.
    const bool sortedByFacts = m_order.key == LibrarySortKey::Size || m_order.key == LibrarySortKey::Dimensions ||
                               m_order.key == LibrarySortKey::Duration;
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(kFactsBudgetMs);
    bool relayout = false;
    bool taken = false;
    while (!m_factsTaking.empty() && std::chrono::steady_clock::now() < until) {
        const MediaFileFactsRead facts = m_factsTaking.front();
        m_factsTaking.pop_front();
        const size_t index = IndexOf(facts.id);
        if (index >= m_entries.size())
            continue; // removed meanwhile
        MediaFileEntry& entry = m_entries[index];
        // Taken before the facts are applied, because they can move the entry to another group;
        // its row then belongs under another heading and the layout must be made again.
        const int group = entry.GetGroup();
        ApplyMediaFileFacts(entry, facts);
        taken = true;
        relayout = relayout || sortedByFacts || group != entry.GetGroup();
    }
    // One layout or repaint serves the whole batch, however many entries changed.
    if (relayout)
        Relayout();
    else if (taken)
        Refresh();
    // The rest on a later turn, after the paint and the input that wait.
    if (!m_factsTaking.empty() && !m_factsTimer.IsRunning())
        m_factsTimer.StartOnce(1);
}

// Takes the rows from firstRow up to but not including endRow. The positions come from m_layout,
// so the layout must be current.
void MediaFileListView::RequestVisibleThumbnails(size_t firstRow, size_t endRow)
{
    std::vector<uint64_t> missing;
    for (size_t rowIndex = firstRow; rowIndex < endRow; ++rowIndex) {
        const LibraryRow& row = m_layout.rows[rowIndex];
        if (row.IsHeading())
            continue;
        for (size_t position = row.first; position < row.first + row.count; ++position) {
            const MediaFileEntry& entry = m_entries[m_layout.sorted[position]];
            if (!m_thumbnails.count(entry.id))
                missing.push_back(entry.id);
        }
    }
    // When everything missing is already asked for, the queue is left to run; clearing it on each
    // call would keep starting the same work over. With nothing missing this is true as well.
    const bool allAsked =
        std::all_of(missing.begin(), missing.end(), [&](uint64_t id) { return m_requested.count(id) != 0; });
    if (allAsked)
        return;
    // The worker serves what is on screen now: what scrolled away is asked again later.
    m_worker->ClearQueue();
    m_requested.clear();
    for (const uint64_t id : missing) {
        const MediaFileEntry& entry = m_entries[IndexOf(id)];
        m_requested.insert(id);
        // The 64-bit id travels as two 32-bit halves: 4294967298 goes as 2 and 1, and is put
        // together again when the answer comes.
        m_worker->Request(entry.path, 0, static_cast<int32_t>(id), static_cast<int32_t>(id >> 32), 0xFFFFFF);
    }
}

void MediaFileListView::OnThumbnail(std::unique_ptr<MediaInfoRequest> request)
{
    // The cast to unsigned comes before the widening: a low half with its top bit set would
    // otherwise spread ones over the high half.
    const uint64_t id = static_cast<uint32_t>(request->extra) |
                        (static_cast<uint64_t>(static_cast<uint32_t>(request->extra2)) << 32);
    m_requested.erase(id);
    const size_t index = IndexOf(id);
    // The id alone is not enough, as a renamed entry keeps it: a picture made for the old path
    // must not be shown for the new one.
    if (index >= m_entries.size() || m_entries[index].path != request->path)
        return; // removed or renamed meanwhile
    if (!request->bitmap) {
        // Copied because RemoveEntries destroys the entry, and the owner is told afterwards.
        // Passing false keeps RemoveEntries from reporting the same removal too.
        const wxString path = m_entries[index].path;
        RemoveEntries({id}, false);
        if (m_owner) {
            m_owner->OnItemRemoved(path);
            m_owner->OnThumbnailFailed(path);
        }
        return;
    }
    m_arrived.push_back(std::move(request));
    // The timer repeats until TakeArrivedPictures has emptied the queue, so it needs starting only
    // when it is not running.
    if (!m_pictureTimer.IsRunning())
        m_pictureTimer.Start(kPictureIntervalMs);
}

void MediaFileListView::TakeArrivedPictures()
{
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(kPictureBudgetMs);
    while (!m_arrived.empty() && std::chrono::steady_clock::now() < until) {
        const std::unique_ptr<MediaInfoRequest> request = std::move(m_arrived.front());
        m_arrived.pop_front();
        const uint64_t id = static_cast<uint32_t>(request->extra) |
                            (static_cast<uint64_t>(static_cast<uint32_t>(request->extra2)) << 32);
        // Looked up again because the entry may have been removed or renamed between the arrival
        // and this turn.
        const MediaFileEntry* entry = FindEntry(id);
        if (!entry || entry->path != request->path)
            continue; // removed or renamed meanwhile
        const wxImage image = ImageOfFrame(*request->bitmap);
        // Both sizes are made from the one image here, so painting and switching the view need no
        // scaling. The small one is 21 by 16: 16 * 96 / 72, rounded down.
        m_thumbnails[id] = {wxBitmap(image),
                            wxBitmap(image.Scale(kSmallThumbWidth, kSmallThumbHeight, wxIMAGE_QUALITY_BILINEAR))};
        if (const wxRect rect = GetEntryRect(id); !rect.IsEmpty())
            RefreshRect(rect);
    }
    if (m_arrived.empty())
        m_pictureTimer.Stop();
}

wxString MediaFileListView::GetInfoTip(const MediaFileEntry& entry) const
{
    const auto line = [](int heading, const wxString& value) {
        return LoadResourceString(heading) + wxT(": ") + value;
    };
    wxString tip = line(paneids::kStrName, entry.name);
    // The disk is asked each time a tip is built, so a file deleted since it was added shows as
    // missing, without its old size and duration.
    if (!wxFileExists(entry.path))
        return tip + wxT("\n") + LoadResourceString(paneids::kStrFileMissing);
    tip += wxT("\n") + line(paneids::kStrSize, entry.sizeText);
    if (!entry.durationText.empty())
        tip += wxT("\n") + line(paneids::kStrDuration, entry.durationText);
    if (!entry.dimensionsText.empty())
        tip += wxT("\n") + line(paneids::kStrDimensions, entry.dimensionsText);
    return tip;
}

// Offers the selection in two formats, both filled in shown order. The composite takes ownership
// of the objects added to it, which is why they are made with plain new and not deleted here.
std::unique_ptr<wxDataObject> MediaFileListView::MakeDragData() const
{
    std::vector<LibraryDragData::Item> items;
    auto* files = new wxFileDataObject;
    for (const MediaFileEntry* entry : GetShownEntries()) {
        if (!m_selected.count(entry->id))
            continue;
        items.push_back({entry->path, static_cast<uint32_t>(entry->id)});
        files->AddFile(entry->path);
    }
    auto data = std::make_unique<wxDataObjectComposite>();
    auto* own = new wxCustomDataObject(wxDataFormat(LibraryDragData::kFormatName));
    const std::vector<uint8_t> bytes = LibraryDragData::Encode(items);
    // SetData copies the bytes, so the local buffer may go when the method returns.
    own->SetData(bytes.size(), bytes.data());
    // Added as the preferred format, ahead of the plain file list.
    data->Add(own, true);
    data->Add(files);
    return data;
}
