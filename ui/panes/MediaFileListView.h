#pragma once
// The media library's list: one entry per media file, drawn as thumbnails (icons) or
// as rows of name, size, dimensions and duration under column headings (details),
// gathered under a heading per media kind. The list draws only the rows on screen, so
// it stays quick with many thousands of entries: thumbnails are asked for when their
// entries come into view (the worker's queue follows the view), and the facts of every
// entry are read by a background loader. Selected entries drag out as the library's
// own data (paths and entry ids) and as a file list.
//
// Threads: everything on the UI thread except the workers, whose answers come back
// by posted calls and are taken only into the entry with the id they were asked for.
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <unordered_map>
#include <vector>

#include <wx/bitmap.h>
#include <wx/timer.h>
#include <wx/window.h>

#include "ui/panes/core/MediaFactsLoader.h"
#include "ui/panes/core/MediaLibraryOrder.h"
#include "ui/toolkit/panels/OnDemandScrollBar.h"
#include "ui/timeline/core/editing/LibraryDragData.h"

class FileListThumbnailWorker;
class MediaFileListOwner;
struct MediaInfoRequest;
class wxDataObject;
class wxDC;

class MediaFileListView : public wxWindow {
public:
    enum class ViewMode { Icons = 0, Details = 1 };
    static constexpr int kThumbWidth = 96, kThumbHeight = 72;
    static constexpr int kIconCellWidth = kThumbWidth + 28, kIconPadding = 6;
    static constexpr int kSmallThumbHeight = 16, kSmallThumbWidth = kSmallThumbHeight * kThumbWidth / kThumbHeight;

    explicit MediaFileListView(wxWindow* parent);
    ~MediaFileListView() override;

    void SetOwner(MediaFileListOwner* owner) { m_owner = owner; }

    // Adds path as an entry of kind (read again in the background); the new id.
    uint64_t AddFile(const wxString& path, MediaKind kind);
    // Adds many files at once, laid out once.
    void AddFiles(const std::vector<std::pair<wxString, MediaKind>>& files);
    int GetCount() const { return static_cast<int>(m_entries.size()); }
    bool HasPath(const wxString& path) const; // without regard to case
    // The entries in shown order.
    std::vector<const MediaFileEntry*> GetShownEntries() const;
    const MediaFileEntry* FindEntry(uint64_t id) const;
    std::vector<wxString> GetSelectedPaths() const; // in shown order
    std::vector<wxString> GetAllPaths() const;      // in shown order
    std::vector<wxString> GetPathsAsAdded() const;  // in the order they came in
    size_t GetSelectedCount() const { return m_selected.size(); }
    void SelectAll();
    // Selects the entries of paths alone.
    void SelectPaths(const std::vector<wxString>& paths);

    // Empties the list without telling the owner.
    void Clear();
    void RemoveSelected();
    // Removes every entry whose path keep does not hold, except catalogued recordings.
    void RemoveUnused(const std::vector<wxString>& keep);
    // The file of path is now at newPath (renamed outside): the entry follows it and
    // gets a new picture.
    void RenamePath(const wxString& path, const wxString& newPath);
    // The file of path changed or went: its picture is made again (a missing file
    // keeps its entry and loses its picture).
    void RefreshPath(const wxString& path);

    void SetViewMode(ViewMode mode);
    ViewMode GetViewMode() const { return m_viewMode; }
    void SetOrder(const LibraryOrder& order);
    const LibraryOrder& GetOrder() const { return m_order; }

    // The whole area of entry id's picture or row, in client coordinates (empty when
    // it is not laid out); scrolls it into view first when asked.
    wxRect GetEntryRect(uint64_t id, bool scrollIntoView = false);
    // The column heading of key in the details view (empty in icons or for Type).
    wxRect GetHeadingRect(LibrarySortKey key) const;
    bool HasThumbnail(uint64_t id) const { return m_thumbnails.count(id) != 0; }
    size_t ThumbnailCount() const { return m_thumbnails.size(); }
    // Whether every entry's facts have been read.
    bool AreFactsRead() const;
    // The info tip of entry (name, size and what its kind has).
    wxString GetInfoTip(const MediaFileEntry& entry) const;
    int GetScrollOffset() const { return m_scrollBar.GetPosition(); }
    // Its bar is made when the entries first overflow the list.
    const OnDemandScrollBar& GetScrollBar() const { return m_scrollBar; }
    void ScrollTo(int y);
    int GetContentHeight() const;
    // The drag data of the selection: the library's own format and a file list.
    std::unique_ptr<wxDataObject> MakeDragData() const;
    // What the list shows in body while it holds no files (in the icons view).
    static void PaintEmpty(wxWindow& window, wxDC& dc, const wxRect& body);

protected:
    // Small, so that the window around may shrink the list: it scrolls what does not fit.
    wxSize DoGetBestClientSize() const override { return {kIconCellWidth + 2 * kIconPadding, kThumbHeight}; }

private:
    // Layout (MediaFileListView.cpp)
    void Relayout();
    int PerRow() const;
    int RowHeight(const LibraryRow& row) const;
    // The height of a line of text, taken once a layout: asking the font costs a text
    // layout each time, and a layout asks for every row.
    int LineHeight() const { return m_lineHeight ? m_lineHeight : GetCharHeight(); }
    int HeaderHeight() const;
    int BodyTop() const { return HeaderHeight(); }
    void UpdateScrollbar();
    // The client area less the scroll bar while it shows.
    wxSize ViewSize() const { return {m_scrollBar.GetViewExtent(), GetClientSize().y}; }
    size_t IndexOf(uint64_t id) const;
    void RemoveEntries(const std::vector<uint64_t>& ids, bool tell);
    // Takes the facts that arrived into their entries for a few milliseconds at a time.
    void TakeFacts();
    void OnThumbnail(std::unique_ptr<MediaInfoRequest> request);
    // Turns arrived pictures into bitmaps for a few milliseconds at a time, so that a
    // burst of them never holds the UI thread for a long frame.
    void TakeArrivedPictures();
    void RequestVisibleThumbnails(size_t firstRow, size_t endRow);
    void NotifySelection();
    // Painting (MediaFileListView_Paint.cpp)
    void OnPaint(wxPaintEvent& event);
    void PaintHeadings(wxDC& dc, int width);
    void PaintHeadingRow(wxDC& dc, const LibraryRow& row, int y, int width);
    void PaintEntryRows(wxDC& dc, const LibraryRow& row, int y, int width);
    void PaintIcon(wxDC& dc, const MediaFileEntry& entry, const wxRect& cell, bool selected);
    void PaintDetailsRow(wxDC& dc, const MediaFileEntry& entry, const wxRect& rowRect, bool selected);
    std::vector<int> ColumnWidths(int width) const;
    // The entry's name shortened to width, and the width it takes.
    struct ShownText {
        wxString text;
        int width = 0;
    };
    const ShownText& ShownName(wxDC& dc, const MediaFileEntry& entry, int width);
    // Input (MediaFileListView_Input.cpp)
    // The entry under a client point; 0 when none.
    uint64_t HitTest(wxPoint point) const;
    int HitHeading(wxPoint point) const;
    void OnLeftDown(wxMouseEvent& event);
    void OnLeftUp(wxMouseEvent& event);
    void OnMotion(wxMouseEvent& event);
    void OnDoubleClick(wxMouseEvent& event);
    void OnRightDown(wxMouseEvent& event);
    void OnWheel(wxMouseEvent& event);
    void OnKeyDown(wxKeyEvent& event);
    void MoveFocus(int step, bool extend);
    void StartDrag();
    // Takes the entry's tip off the screen until the pointer moves over the list again.
    void HideTip();

    MediaFileListOwner* m_owner = nullptr;
    std::vector<MediaFileEntry> m_entries;
    std::unordered_map<uint64_t, size_t> m_indexOfId;
    uint64_t m_nextId = 1;
    LibraryOrder m_order;
    ViewMode m_viewMode = ViewMode::Icons;
    LibraryLayout m_layout;
    std::vector<int> m_rowTops; // one more than rows: the content height last
    int m_laidOutWidth = 0;
    OnDemandScrollBar m_scrollBar; // holds the scroll offset of the rows
    std::set<uint64_t> m_selected;
    uint64_t m_focusId = 0;
    uint64_t m_anchorId = 0;
    // Dragging
    wxPoint m_pressPoint;
    bool m_pressed = false;
    bool m_dragging = false;
    wxString m_shownTip;
    std::unordered_map<uint64_t, ShownText> m_shownNames; // shortened names, for m_shownNamesWidth
    int m_shownNamesWidth = 0;
    int m_lineHeight = 0; // of the last layout
    // Pictures
    struct Pictures {
        wxBitmap large; // icons
        wxBitmap small; // details
    };
    std::unordered_map<uint64_t, Pictures> m_thumbnails;
    std::set<uint64_t> m_requested; // thumbnails asked for and not yet answered
    std::deque<std::unique_ptr<MediaInfoRequest>> m_arrived; // pictures not yet bitmaps
    wxTimer m_pictureTimer;
    std::unique_ptr<FileListThumbnailWorker> m_worker;
    // Facts: the loader's answers wait here until the UI thread takes them.
    std::mutex m_factsMutex;
    std::vector<MediaFileFactsRead> m_factsWaiting; // guarded by m_factsMutex
    std::deque<MediaFileFactsRead> m_factsTaking;   // UI thread: taken, not yet in their entries
    wxTimer m_factsTimer;                           // takes the rest of a long batch
    MediaFactsLoader m_loader;                      // after what its handler uses
};
