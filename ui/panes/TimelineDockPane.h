#pragma once
// The pane docked at the bottom of the main window that holds the project's editing
// surface: one of two views of the same timeline model at a time, the multi-track
// TimelinePane or the storyboard ClipStripView, under a toolbar whose buttons follow
// the view (TimelineDockPane_Toolbar.cpp). Switching views reads the shown view from
// the model again, so both always show the same project; the timeline's zoom and
// scroll positions are kept while the storyboard shows. The pane answers the
// storyboard's requests itself (TimelineDockPane_Strip.cpp) and passes on what only
// the main window can answer to its listener, which is also the timeline pane's.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include <wx/bitmap.h>
#include <wx/panel.h>

#include "ui/panes/ClipStripOwner.h"

class ClipStripView;
class ProjectDocument;
class TimelineDockPaneListener;
class TimelinePane;
class wxAuiToolBar;
class wxAuiToolBarEvent;
class wxMenu;

class TimelineDockPane : public wxPanel, private ClipStripOwner {
public:
    // A button of the main window shown after the pane's own while the timeline shows;
    // its commands and updates go to the window.
    struct FrameTool {
        int command = 0;
        wxString help;
        wxBitmap bitmap;
        bool check = false;
    };

    // The main window's own buttons, if any, come after the pane's.
    explicit TimelineDockPane(wxWindow* parent, std::vector<FrameTool> frameTools = {});
    ~TimelineDockPane() override;

    // Also becomes the timeline pane's listener.
    void SetListener(TimelineDockPaneListener* listener);
    TimelinePane& GetTimelinePane() const { return *m_timeline; }
    // The storyboard view, made the first time it is asked for.
    ClipStripView& GetStrip() const;
    wxAuiToolBar& GetToolBar() const { return *m_toolBar; }

    // ----- Project -----
    // Binds the document and fills the shown view from it; the timeline's kept zoom
    // and scroll positions are forgotten when the project is another one.
    void SetDocument(ProjectDocument* document);
    // Reads the shown view from the document's model again (the hidden timeline too
    // when it shows another model). Ignored while a reload runs.
    void Reload();

    // ----- Views -----
    // Shows the timeline (true) or the storyboard; nothing while the view may not be
    // switched, during a reload or when the view is shown already.
    void SwitchView(bool showTimeline);
    bool IsTimelineViewShown() const;
    // Focuses the shown view.
    void SetFocus() override;
    // Off while a pane works on the timeline and the view must stay.
    void SetViewSwitchEnabled(bool enabled) { m_viewSwitchEnabled = enabled; }
    bool IsViewSwitchEnabled() const { return m_viewSwitchEnabled; }

    // ----- Operations of the main window -----
    // Adds files to the project in the shown view: onto the timeline at the selection,
    // or at the end of the storyboard (recordings always go onto the timeline, which
    // is shown for them). The time the files went in at.
    int64_t AddFiles(const std::vector<wxString>& paths);
    // Lays the transition in at the timeline's point, or into the storyboard's
    // selected junction; false when nothing was laid.
    bool ApplyTransition(const wxString& typeName);
    bool IsApplyingTransition() const { return m_applyingTransition; }

    // ----- Toolbar (TimelineDockPane_Toolbar.cpp) -----
    void ZoomIn();
    void ZoomOut();
    void ZoomToSelection();
    // The whole project fills the timeline's width.
    void ZoomToFit();
    // The track menu: a check item per track that can be shown or hidden.
    std::unique_ptr<wxMenu> BuildTracksMenu() const;
    // Shows or hides the track of a tracks-menu command.
    void RunTracksMenuCommand(int command);

private:
    void LayoutViews();
    void BuildTools();
    void BindToolCommands();
    void OnToolDropDown(wxAuiToolBarEvent& event);
    void ShowTracksMenu();
    bool IsToolEnabled(int command) const;

    // ----- ClipStripOwner (TimelineDockPane_Strip.cpp) -----
    int64_t GetPictureClipLength() override;
    int64_t GetCataloguedClipLength() override;
    int64_t GetTransitionLength() override;
    void OnItemSelected(int index, const wxString& path) override;
    void OnGapSelected(int gapIndex) override;
    void OnStripChanged() override;
    void OnClipMoved(int from, int to) override;
    void OnClipDeleted(int index) override;
    void OnStripFocused() override;
    void OnStripFocusLost() override;
    void BeginUndoStep(const wxString& label) override;
    void EndUndoStep(bool keep) override;
    void OnAudioAdded(int64_t timeMs) override;
    void OnStripMainVideoFilled() override;
    void OnTransitionApplied(const wxString& typeName) override;
    bool OnForeignDrop(const std::vector<wxString>& paths, bool timeline) override;
    std::optional<double> AskTransitionSeconds(double seconds) override;
    void OnClipContextMenu(int index, const wxPoint& screenPoint) override;
    std::vector<int> CollectEnabledStreams() override;
    // The time selection becomes the start of the main-video item id.
    void ChooseTimeOfItem(int itemId);

    wxAuiToolBar* m_toolBar;
    TimelinePane* m_timeline;
    ClipStripView* m_strip = nullptr;
    TimelineDockPaneListener* m_listener = nullptr;
    ProjectDocument* m_document = nullptr;
    std::vector<FrameTool> m_frameTools;
    bool m_viewSwitchEnabled = true;
    bool m_reloading = false;
    bool m_applyingTransition = false;
    // The timeline's zoom and scroll positions while the storyboard shows.
    bool m_savedStateValid = false;
    int64_t m_savedScale = 0; // time units per pixel
    wxPoint m_savedScroll;
};
