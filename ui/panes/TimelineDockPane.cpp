/*
 * Shows one project either as a timeline or as a storyboard strip and sends the main window's
 * operations to the view on screen. The strip is made on demand, so m_strip may be null, which
 * counts as the timeline being shown. SetDocument stores the project and Reload fills the views
 * from its model; SwitchView exchanges the views, reloads, and brings back the timeline's zoom and
 * scroll position. While m_reloading is set, all three return at once, so a call made during the
 * filling cannot start another.
 */
#include "ui/panes/TimelineDockPane.h"

#include <wx/aui/auibar.h>
#include <wx/sizer.h>
#include <wx/utils.h>

#include "document/project/ProjectDocument.h"
#include "model/items/StreamType.h"
#include "model/TimeSelectionModel.h"
#include "model/timeline/TimelineModel.h"
#include "playback/thumbnails/MediaFileKind.h"
#include "playback/thumbnails/ThumbnailWorker.h"
#include "ui/hosts/TimelineDockPaneListener.h"
#include "ui/panes/ClipStripView.h"
#include "ui/timeline/TimelineControl.h"
#include "ui/timeline/TimelinePane.h"
#include "ui/toolkit/panels/DockToolBar.h"

TimelineDockPane::TimelineDockPane(wxWindow* parent, std::vector<FrameTool> frameTools)
    : wxPanel(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxCLIP_CHILDREN),
      m_toolBar(new DockToolBar(this, wxAUI_TB_DEFAULT_STYLE | wxAUI_TB_TEXT | wxAUI_TB_HORZ_LAYOUT)),
      m_timeline(new TimelinePane(this)), m_frameTools(std::move(frameTools))
{
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(m_toolBar, 0, wxEXPAND);
    // The timeline takes all the height the tool bar leaves. The strip later joins the same sizer
    // with the same share, and as hidden windows get no space, the view shown fills the pane.
    sizer->Add(m_timeline, 1, wxEXPAND);
    SetSizer(sizer);
    BuildTools();
    BindToolCommands();
}

TimelineDockPane::~TimelineDockPane()
{
    // Child windows are destroyed in the base class, after this destructor, so the strip must not
    // call back into an owner that is already gone.
    if (m_strip)
        m_strip->SetOwner(nullptr);
}

ClipStripView& TimelineDockPane::GetStrip() const
{
    if (!m_strip) {
        // The storyboard is made the first time it is asked for: most sessions never show it.
        auto* self = const_cast<TimelineDockPane*>(this);
        self->m_strip = new ClipStripView(self);
        m_strip->SetOwner(self);
        // Hidden at once, so that making the strip does not by itself change what
        // IsTimelineViewShown returns.
        m_strip->Hide();
        m_strip->MoveAfterInTabOrder(m_timeline);
        GetSizer()->Add(m_strip, 1, wxEXPAND);
    }
    return *m_strip;
}

void TimelineDockPane::SetListener(TimelineDockPaneListener* listener)
{
    m_listener = listener;
    m_timeline->SetListener(listener);
}

void TimelineDockPane::LayoutViews()
{
    Layout();
    Refresh();
}

// ----- Project -----

void TimelineDockPane::SetDocument(ProjectDocument* document)
{
    if (m_reloading)
        return;
    const TimelineModel* model = document ? document->GetModel() : nullptr;
    // Compared before m_document is replaced. The model is compared too, as the same document may
    // come with another one.
    if (document != m_document || model != m_timeline->GetModel())
        m_savedStateValid = false; // another project: its own zoom
    m_document = document;
    Reload();
}

void TimelineDockPane::Reload()
{
    if (m_reloading)
        return;
    m_reloading = true;
    // While the project is empty, video thumbnails skip the blank frames they open with.
    ThumbnailWorker::SetSkipBlankFrames(m_document && m_document->HasContent() ? 0 : 1);
    TimelineModel* model = m_document ? m_document->GetModel() : nullptr;
    if (m_strip)
        m_strip->Clear();
    // A hidden timeline is skipped unless its model or document is out of date, so it does not
    // keep pointing at a former project.
    if (IsTimelineViewShown() || m_timeline->GetModel() != model || m_timeline->GetDocument() != m_document)
        m_timeline->SetDocument(m_document);
    // m_strip cannot be null here: the timeline counts as shown while there is no strip.
    if (!IsTimelineViewShown())
        m_strip->LoadFromModel(model);
    m_reloading = false;
}

// ----- Views -----

bool TimelineDockPane::IsTimelineViewShown() const
{
    return !m_strip || !m_strip->IsShown();
}

void TimelineDockPane::SwitchView(bool showTimeline)
{
    if (m_reloading || !m_viewSwitchEnabled || showTimeline == IsTimelineViewShown())
        return;
    TimelineControl& control = m_timeline->GetControl();
    if (!showTimeline) {
        m_savedScale = control.GetScale();
        m_savedScroll = control.GetScrollPosition();
        m_savedStateValid = true;
    }
    GetStrip().Show(!showTimeline);
    m_timeline->Show(showTimeline);
    BuildTools();
    LayoutViews();
    Reload();
    // Done after Reload, which may set the timeline's document again. The span is the saved scale
    // times the present width: a scale of 20 on 800 pixels gives 16000.
    if (showTimeline && m_savedStateValid) {
        // The zoom itself comes back, whatever width the tracks have now.
        m_timeline->SetVisibleSpan(m_savedScale * control.GetTimeScale().GetWidth());
        control.SetScrollPosition(m_savedScroll.x, m_savedScroll.y);
        m_timeline->Redraw();
    }
}

void TimelineDockPane::SetFocus()
{
    (IsTimelineViewShown() ? static_cast<wxWindow*>(m_timeline) : m_strip)->SetFocus();
}

// ----- Operations of the main window -----

int64_t TimelineDockPane::AddFiles(const std::vector<wxString>& paths)
{
    wxBusyCursor wait;
    int64_t start = 0, end = 0;
    g_timeSelection.GetOrderedSelection(&start, &end);
    bool timelineOnly = false;
    // One recording among the paths sends all of them to the timeline, even if the strip is shown.
    for (const wxString& path : paths)
        timelineOnly = GetMediaFileKind(path) == MediaKind::Recording || timelineOnly;
    int64_t time = start;
    if (IsTimelineViewShown() || timelineOnly) {
        SwitchView(true);
        time = m_timeline->InsertMediaFiles(paths, TimelinePane::kNoTrack, true);
    } else {
        // Read before the files are added, so it is the former end of the main video. Without a
        // model the start of the time selection is returned.
        if (const TimelineModel* model = m_strip->GetModel())
            time = model->GetStreamLength(StreamMainVideo);
        m_strip->AddFiles(paths);
    }
    if (m_listener)
        m_listener->OnModelChanged();
    return time;
}

bool TimelineDockPane::ApplyTransition(const wxString& typeName)
{
    m_applyingTransition = true;
    bool laid = false;
    if (IsTimelineViewShown()) {
        laid = m_timeline->InsertTransition(typeName);
        if (laid)
            OnTransitionApplied(typeName);
    } else {
        // The selected junction, or the one before the selected clip (after the first).
        const StripPosition selected = m_strip->GetSelection();
        // Junction n follows clip n: clip 3 selected gives junction 2, and clip 0, with none
        // before it, gives junction 0. A negative index is turned down before the strip is asked.
        int gap = selected.index;
        if (selected.kind == StripCell::Clip)
            gap = selected.index > 0 ? selected.index - 1 : 0;
        laid = gap >= 0 && m_strip->SetGapTransition(gap, typeName);
    }
    m_applyingTransition = false;
    return laid;
}
