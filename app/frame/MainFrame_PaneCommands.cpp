// The commands that open a switchable pane: each prepares the timeline and the
// preview for the pane, then shows it; the pane's host closing operation brings the
// library back. Their enable rules follow what each pane works on.
#include <wx/event.h>

#include "app/frame/MainFrame.h"
#include "ui/panes/TimelineDockPane.h"
#include "ui/panes/annotations/AnnotationListPane.h"
#include "ui/timeline/TimelinePane.h"
#include "ui/timeline/TransitionGalleryPane.h"
#include "ui/panes/ItemParamsPane.h"
#include "ui/editors/OverlayEditorDialog.h"
#include "model/overlays/OverlayObject.h"
#include "ui/editors/captions/CaptionIntroDialog.h"
#include "ui/editors/captions/CaptionPane.h"
#include "ui/panes/recording/RecordPane.h"
#include "ui/panes/recording/VideoRecordPane.h"
#include "app/frame/PreviewCanvasBinding.h"
#include "model/items/StreamType.h"
#include "model/timeline/TimelineModel.h"
#include "document/settings/ProductionSettings.h"
#include "resources/StringTable.h"

namespace {

constexpr int kStrCaptionsUndo = 1341;
constexpr int kStrItemParamsUndo = 27035;

// Tracks of the timeline as the panes address them.
constexpr int kMainAudioTrack = 1;
// HasItems takes a stream, SetTrackVisible one of these tracks and IsGroupOpen a group. The three
// numberings are not interchangeable: the audio track is 2 here, while the enable rules ask for
// its group as 4.
constexpr int kAudioTrack = 2;
constexpr int kObjectTrack = 4;
constexpr int kSecondVideoTrack = 5;
constexpr int kSecondAudioTrack = 6;
constexpr int kTaskTrack = 7;
constexpr int kCaptionTrack = 8;
// Option bit: the caption pane's introduction greets its next opening.
constexpr uint32_t kOptionCaptionIntro = 0x800;
constexpr int kExtraAudioTrack = 9;

} // namespace

// Without a model the answer is false, so the enable rules need no null check of their own before
// asking.
bool MainFrame::HasItems(int stream) const
{
    const TimelineModel* model = GetDocument().GetModel();
    return model && model->GetItemCount(stream) > 0;
}

// Used while a pane works on the timeline: the dock is switched to its timeline view and editing
// there is disallowed. ReleaseTimeline undoes only the second part, so the view stays as set here.
void MainFrame::HoldTimeline()
{
    GetTimelineDockPane().SwitchView(true);
    GetTimelineDock().SetEditAllowed(false);
}

void MainFrame::ReleaseTimeline()
{
    GetTimelineDock().SetEditAllowed(true);
}

// Only the last step of going back: it does not release the timeline or reset the track tools,
// which BackToLibrary does before calling it. The library is also the one pane here whose
// activation follows m_linksHidden; the others pass false.
void MainFrame::ReturnToLibrary()
{
    ActivatePane(SwitchablePane::ClipBin, !m_linksHidden);
    GetPreviewCanvas().ShowProjectIfIdle();
}

// Common opening of the panes that work with the project preview. The preview is turned to the
// project and the tracks are shown before the timeline is held, and the pane itself comes last,
// over a paused preview. Tracks are only made visible, never hidden, so those already shown stay.
void MainFrame::OpenPlayingPane(SwitchablePane pane, bool stopPreview, const std::vector<int>& shownTracks)
{
    GetPreviewCanvas().ShowProjectPreview(stopPreview);
    for (const int track : shownTracks)
        GetTimelineDock().SetTrackVisible(track, true);
    HoldTimeline();
    GetPreviewCanvas().Pause();
    ActivatePane(pane, false);
}

// The pane gets its host and the current model before it is shown, because the document's model
// may differ from the one of the last opening; the refresh follows once the pane is active.
void MainFrame::OnRecordPane()
{
    RecordPane& pane = GetRecordPane();
    pane.SetHost(this);
    pane.SetModel(GetDocument().GetModel());
    OpenPlayingPane(SwitchablePane::Record, true, {kMainAudioTrack});
    pane.Refresh();
}

// The AudioRecord pane is served by the VideoRecordPane class, and it is the second video and
// second audio tracks that are made visible for it.
void MainFrame::OnAudioRecordPane()
{
    VideoRecordPane& pane = GetVideoRecordPane();
    pane.SetHost(this);
    pane.SetModel(GetDocument().GetModel());
    OpenPlayingPane(SwitchablePane::AudioRecord, true, {kSecondVideoTrack, kSecondAudioTrack});
    pane.Refresh();
}

// The undo point is pushed before the pane opens, so it holds the state from before any change
// made there.
void MainFrame::OnItemParams()
{
    // Kept with the renderer's records, so closing without keeping restores them too.
    PushUndoPoint(LoadResourceString(kStrItemParamsUndo), true);
    // Pairs each stream, as the model counts items, with the track that the timeline shows for it.
    const std::pair<int, int> audioTracks[] = {{StreamMainAudio, kMainAudioTrack},
                                               {StreamSecondAudio, kSecondAudioTrack},
                                               {StreamAudio, kAudioTrack},
                                               {StreamExtraAudio, kExtraAudioTrack}};
    // Only tracks that hold something are brought into view. With items in the main and the extra
    // audio streams alone, the list becomes {1, 9}, and the other two tracks keep their
    // visibility.
    std::vector<int> withItems;
    for (const auto& [stream, track] : audioTracks) {
        if (HasItems(stream))
            withItems.push_back(track);
    }
    OpenPlayingPane(SwitchablePane::ItemParams, false, withItems);
    // Looked up after the activation in OpenPlayingPane. The cast gives null for a missing window
    // or one of another class, and the setup is then skipped.
    if (auto* pane = dynamic_cast<ItemParamsPane*>(GetPaneWindow(SwitchablePane::ItemParams))) {
        pane->SetHost(this);
        pane->SetModel(GetDocument().GetModel());
        pane->LoadFromItem();
        pane->Layout();
    }
}

void MainFrame::OnItemList()
{
    if (!GetDocument().GetModel())
        return;
    // Preparation comes before the pane is shown; the model check above keeps it from running
    // without a project model.
    PrepareItemList();
    OpenPlayingPane(SwitchablePane::ItemList, false, {kSecondVideoTrack, kSecondAudioTrack});
}

// Does not go through OpenPlayingPane: the preview is neither turned to the project nor paused
// here. The tool mode, the edit lock and the navigation override set below are all reset by
// BackToLibrary.
void MainFrame::OnTaskPanelA()
{
    if (!GetDocument().GetModel())
        return;
    HoldTimeline();
    SetTrackToolMode(false);
    GetPreviewCanvas().SetNavigationOverride(true);
    GetTimelineDock().SetTrackVisible(kTaskTrack, true);
    ActivatePane(SwitchablePane::TaskPanelA, false);
    GetAnnotationList().RefillKeepSelection();
}

void MainFrame::OnTransitionGallery()
{
    // The gallery shows the clip strip; closing it brings back the view it found.
    m_timelineWasVisible = GetTimelineDockPane().IsTimelineViewShown();
    // The view must be noted before this switch; afterwards the answer would be false whatever the
    // user had open.
    GetTimelineDockPane().SwitchView(false);
    // Editing is locked directly, since HoldTimeline would switch the dock back to the timeline
    // view.
    GetTimelineDock().SetEditAllowed(false);
    // The preview goes on showing the project, and plays it, while a transition is chosen.
    GetPreviewCanvas().ShowProjectPreview(false);
    ActivatePane(SwitchablePane::TransitionGallery, false);
    GetTransitionGallery().ShowFirstTransition();
}

// Opens the editor, or turns an open one to another object. A negative id selects nothing and
// leaves the editor's own choice alone.
void MainFrame::OpenOverlayEditor(int objectId)
{
    // The editor is asked for its object only while its pane is visible; a hidden one counts as
    // having none, so the full setup runs.
    const OverlayObject* current =
        IsPaneVisible(SwitchablePane::OverlayEditor) ? GetOverlayEditor().CurrentObject() : nullptr;
    // Asking for the object already being edited changes nothing. With object 5 in the editor, a
    // request for 5 returns here, while one for 6, or for -1, goes through the setup again.
    if (objectId >= 0 && current && current->id == objectId)
        return;
    PreviewCanvasBinding& canvas = GetPreviewCanvas();
    canvas.LockCommands(false);
    canvas.SetNavigationOverride(true);
    canvas.ShowProjectPreview(false);
    GetTimelineDock().Redraw();
    HoldTimeline();
    GetTimelineDock().SetAllTracksActive(false);
    SetTrackToolMode(false);
    GetTimelineDock().SetTrackVisible(kObjectTrack, true);
    // Selected before the pane is activated, so that it appears with the requested object already
    // chosen.
    if (objectId >= 0)
        GetOverlayEditor().SelectObject(objectId, true);
    // An editor that is already visible has only been given its new selection and is not activated
    // a second time.
    if (!IsPaneVisible(SwitchablePane::OverlayEditor))
        ActivatePane(SwitchablePane::OverlayEditor, false);
}

void MainFrame::OnOverlayEditor()
{
    OpenOverlayEditor();
}

// Opens the pane without an undo point; OnCaptions records one first and then comes here.
void MainFrame::OpenCaptions()
{
    // Must be read before OpenPlayingPane activates the pane, or the introduction below could not
    // tell a new opening from a repeated command.
    const bool wasVisible = IsPaneVisible(SwitchablePane::Caption);
    GetPreviewCanvas().SetNavigationOverride(true);
    OpenPlayingPane(SwitchablePane::Caption, false, {kCaptionTrack});
    if (auto* pane = dynamic_cast<CaptionPane*>(GetPaneWindow(SwitchablePane::Caption))) {
        pane->SetHost(this);
        pane->SetModel(GetDocument().GetModel());
        pane->Layout();
    }
    ProductionSettings& settings = GetSettings();
    // The introduction is modal and comes after the pane has its host and model, so the pane
    // behind it is already set up. It appears only when the pane was hidden before and the option
    // bit is set.
    if (!wasVisible && (static_cast<uint32_t>(settings.general.optionWord) & kOptionCaptionIntro)) {
        CaptionIntroDialog intro(this);
        intro.ShowModal();
        // The dialog's answer becomes the new value of the bit, which decides whether the next
        // opening greets again. The change is made in the frame's settings; nothing is written to
        // the profile here.
        settings.SetOptionFlag(kOptionCaptionIntro, intro.ShowAgain());
    }
}

void MainFrame::OnCaptions()
{
    RecordUndoPoint(LoadResourceString(kStrCaptionsUndo));
    OpenCaptions();
}

void MainFrame::OnRegionItem()
{
    OpenRegionItem(-1);
}

// Resets everything the pane openers may have changed, whichever pane is shown: track tools, edit
// lock and navigation override. An opener that changes further state needs its counterpart here or
// in its own closing.
void MainFrame::BackToLibrary()
{
    // The gallery hands the preview back to the project as it closes.
    if (GetShownPane() == SwitchablePane::TransitionGallery) {
        // The return matters: the gallery noted the view it found, and the steps below know
        // nothing of that.
        OnGalleryClosed();
        return;
    }
    SetTrackToolMode(true);
    ReleaseTimeline();
    GetPreviewCanvas().SetNavigationOverride(false);
    GetTimelineDock().Redraw();
    ReturnToLibrary();
}

// The one set of rules behind both the menu state (OnUpdatePaneCommand) and the check before a
// command runs (OnPaneCommand), so the two cannot disagree. Most rules also refuse a pane that is
// already visible.
bool MainFrame::IsPaneCommandEnabled(int id) const
{
    const TimelinePane& timeline = GetTimelineDock();
    const auto groupOpen = [&timeline](int group) { return timeline.IsGroupOpen(group); };
    const auto hidden = [this](SwitchablePane pane) { return !IsPaneVisible(pane); };
    const TimelineModel* model = GetDocument().GetModel();
    // The link state decides which group stands for a stream's sound: main audio is looked for in
    // group 0 when linked and in 1 otherwise, second audio in group 2 or 3. Without a model both
    // count as unlinked.
    const bool mainLinked = model && model->IsStream1Linked();
    const bool secondLinked = model && model->IsStream7Linked();
    const bool mainClips = HasItems(StreamMainVideo);
    switch (id) {
    case CmdLibrary: return GetShownPane() != SwitchablePane::ClipBin;
    // Needs an open group but no items. With the main streams linked, group 0 closed and group 5
    // open, the command is enabled; with only group 1 open it is not, because group 1 counts only
    // when unlinked.
    case CmdRecordPane:
        return hidden(SwitchablePane::Record) &&
               (groupOpen(4) || groupOpen(5) || (mainLinked ? groupOpen(0) : groupOpen(1)));
    case CmdAudioRecordPane: return hidden(SwitchablePane::AudioRecord);
    // A stream counts only if it has items and its own group is open; one such stream is enough.
    // Items in the second audio stream, unlinked, with group 3 closed do not enable the command,
    // even if group 4 is open but empty.
    case CmdItemParams: {
        const bool mainAudio = HasItems(StreamMainAudio) && groupOpen(mainLinked ? 0 : 1);
        const bool secondAudio = HasItems(StreamSecondAudio) && groupOpen(secondLinked ? 2 : 3);
        const bool otherAudio = (HasItems(StreamAudio) && groupOpen(4)) || (HasItems(StreamExtraAudio) && groupOpen(5));
        return hidden(SwitchablePane::ItemParams) && (mainAudio || secondAudio || otherAudio);
    }
    case CmdCaptions: return hidden(SwitchablePane::Caption) && mainClips && groupOpen(7);
    case CmdItemList: return hidden(SwitchablePane::ItemList) && groupOpen(2) && HasItems(StreamSecondVideo);
    case CmdRegionItem: return hidden(SwitchablePane::RegionItem);
    case CmdTransitionGallery: return hidden(SwitchablePane::TransitionGallery) && groupOpen(0) && mainClips;
    case CmdOverlayEditor: return hidden(SwitchablePane::OverlayEditor) && groupOpen(0) && mainClips;
    case CmdAnnotationPane: return hidden(SwitchablePane::Annotation) && groupOpen(0) && mainClips;
    // Tests the shown pane against the task panels as a kind, not against TaskPanelA alone.
    case CmdTaskPanel: return !IsTaskPanel(GetShownPane()) && groupOpen(0) && mainClips;
    // Commands without a rule are allowed. The two bar commands rely on this to pass the check in
    // OnPaneCommand.
    default: return true;
    }
}

void MainFrame::OnPaneCommand(wxCommandEvent& event)
{
    // A command that came through while its rule says no (a stale accelerator).
    if (!IsPaneCommandEnabled(event.GetId()))
        return;
    switch (event.GetId()) {
    case CmdLibrary: BackToLibrary(); break;
    case CmdRecordPane: OnRecordPane(); break;
    case CmdAudioRecordPane: OnAudioRecordPane(); break;
    case CmdItemParams: OnItemParams(); break;
    case CmdItemList: OnItemList(); break;
    case CmdAnnotationPane: OnAnnotationPane(); break;
    case CmdTaskPanel: OnTaskPanelA(); break;
    case CmdTransitionGallery: OnTransitionGallery(); break;
    case CmdOverlayEditor: OnOverlayEditor(); break;
    case CmdCaptions: OnCaptions(); break;
    case CmdRegionItem: OnRegionItem(); break;
    case CmdShowPreview: RunBarCommand(kPreviewBar); break;
    case CmdShowTimeline: RunBarCommand(kTimelineBar); break;
    default: break;
    }
}

// The two bar commands show a check mark for their docked state and are never disabled here; each
// other command is enabled by its rule.
void MainFrame::OnUpdatePaneCommand(wxUpdateUIEvent& event)
{
    switch (event.GetId()) {
    case CmdShowPreview: event.Check(IsBarShownDocked(kPreviewBar)); break;
    case CmdShowTimeline: event.Check(IsBarShownDocked(kTimelineBar)); break;
    default: event.Enable(IsPaneCommandEnabled(event.GetId())); break;
    }
}
