#pragma once
// The media library: the switchable pane at rest in the main window, listing the
// project's media files (videos, sound, pictures, recordings, object files) under a
// header strip, as thumbnails or details, grouped by kind and sorted by a column.
// Files come in through the import command, drops from the desktop, a project that
// opens and files handed over; each is checked first (a file the editor cannot read is
// named and left out) and capture bundles are converted on the way in. The view
// settings are kept in the profile. Below the list the pane can show the second
// video in its preview strip. The pane talks to the main window through its
// ClipBinHost only.
#include <optional>
#include <vector>

#include "ui/panes/LibraryPreviewStrip.h"
#include "ui/panes/MediaFileListOwner.h"
#include "ui/panes/MediaFileListView.h"
#include "ui/toolkit/panels/PaneFormView.h"

class ClipBinHost;
class ProfileStore;
class wxMenu;

// Set to 1 when the library is emptied, to 0 whenever a file comes in; the main window
// reads it for its hints.
inline int g_libraryChanged = 0;

class ClipBinPane : public PaneFormView, public MediaFileListOwner {
public:
    static constexpr int kMargin = 5;

    explicit ClipBinPane(wxWindow* parent);

    void SetHost(ClipBinHost* host) { m_host = host; }
    ClipBinHost* GetHost() const { return m_host; }
    // The list is made the first time something needs it; until then an empty
    // library shows a stand-in that looks the same (in the icons view).
    MediaFileListView& GetList() const;
    bool IsListBuilt() const { return m_list != nullptr; }

    void LoadSettings(const ProfileStore& profile, const wxString& section);
    void SaveSettings(ProfileStore& profile, const wxString& section) const;

    // Adds files after checking and converting them; a file listed already (in any
    // letter case) is passed over. The paths added, in order.
    std::vector<wxString> AddFiles(std::vector<wxString> paths);
    bool AddFile(const wxString& path) { return !AddFiles({path}).empty(); }
    // Lists exactly paths (a project's media list), unchecked: the kinds are read in
    // the background.
    void ShowFiles(const std::vector<wxString>& paths);
    void Clear();
    // Removes the selected files; the number left.
    int RemoveSelected();
    // A file was renamed outside the editor: its entry follows it.
    void RenamePath(const wxString& path, const wxString& newPath);
    std::vector<wxString> GetSelectedPaths() const { return GetList().GetSelectedPaths(); }
    std::vector<wxString> GetAllPaths() const { return GetList().GetAllPaths(); }
    // The centre of the first file's picture on screen, or the list's rectangle.
    wxRect GetFirstItemAnchor() const;

    // The preview strip below the list. Showing it needs a model with a second video
    // on the strip's surface; notify keeps the new state in the host's preview state.
    // Whether the strip is shown afterwards.
    LibraryPreviewStrip& PreviewSurface() { return m_preview; }
    bool ShowPreview(bool show, bool notify);
    bool IsPreviewShown() const { return m_previewShown; }
    void SetPreviewHeight(int height);

    // The view and order commands and their states.
    void ShowIcons() { SetViewMode(MediaFileListView::ViewMode::Icons); }
    void ShowDetails() { SetViewMode(MediaFileListView::ViewMode::Details); }
    void SortBy(LibrarySortKey key);
    void ToggleGroups();
    void ShowMediaInformation();
    void RemoveUnusedMedia();
    // Appends the pane's own commands (view, order, groups, select all, media
    // information, remove unused) to menu.
    void AppendCommands(wxMenu& menu) const;
    // Whether the pane's command id may run now, and whether it shows a mark.
    bool IsCommandEnabled(int command) const;
    bool IsCommandChecked(int command) const;

    // The list's reports.
    void OnItemRemoved(const wxString& path) override;
    void OnSelectionChanged() override;
    void OnItemActivated(const MediaFileEntry& entry) override;
    void OnThumbnailFailed(const wxString& path) override;
    void OnBeforeRemoveSelected() override {}
    void OnItemOpened(const MediaFileEntry& entry) override;
    void OnListContextMenu(wxPoint screenPoint) override;
    void OnHeadingClicked(LibrarySortKey key) override { SortBy(key); }

protected:
    // The pane places its children to its own size, so their extent says nothing of
    // what it needs: it takes any size that keeps the header whole, and its list
    // scrolls what does not fit.
    wxSize DoGetBestSize() const override;

private:
    void SetViewMode(MediaFileListView::ViewMode mode);
    void BuildList();
    // The view and order shown, the list's once it is made.
    const LibraryOrder& ShownOrder() const;
    MediaFileListView::ViewMode ShownViewMode() const;
    void LayoutList();
    void OnCommand(wxCommandEvent& event);
    void OnUpdateCommand(wxUpdateUIEvent& event);
    // The file's kind when the library takes it; none (after telling the user why)
    // when it does not.
    std::optional<MediaKind> CheckFile(const wxString& path) const;
    void TellLibraryChanged();

    ClipBinHost* m_host = nullptr;
    MediaFileListView* m_list = nullptr;
    wxWindow* m_standIn; // until the list is made
    // The view the list takes when it is made.
    MediaFileListView::ViewMode m_viewMode = MediaFileListView::ViewMode::Icons;
    LibraryOrder m_order;
    LibraryPreviewStrip m_preview{*this};
    bool m_previewShown = false;
    bool m_removalPending = false; // the host is told of removals soon
};
