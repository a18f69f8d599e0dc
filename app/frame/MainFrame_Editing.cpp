// The main window's editing commands: the Edit menu, the menus of timeline items
// and the dispatch of their choices to the timeline edits, with the commands'
// enabled states.
#include <cmath>

#include <wx/menu.h>

#include "app/commands/CommandLinkStates.h"
#include "app/commands/CommandText.h"
#include "app/commands/ContextMenuRows.h"
#include "app/commands/EditCommandIds.h"
#include "app/commands/EditCommandStates.h"
#include "app/commands/ItemMenuPlan.h"
#include "app/commands/OverlayEdits.h"
#include "app/commands/RecordEdits.h"
#include "app/commands/JunctionMenuChoices.h"
#include "app/frame/MainFrame.h"
#include "app/frame/PreviewCanvasBinding.h"
#include "ui/panes/TimelineDockPane.h"
#include "ui/panes/items/AnnotationPane.h"
#include "ui/timeline/TimelinePane.h"
#include "ui/timeline/TimelineControl.h"
#include "app/commands/TimelineEdits.h"
#include "app/commands/UndoableEdit.h"
#include "app/commands/WxEditDialogs.h"
#include "model/items/StreamType.h"
#include "model/TimeSelectionModel.h"
#include "model/TimeValues.h"
#include "model/timeline/TimelineModel.h"
#include "model/items/TransitionTypeTable.h"
#include "resources/AskUser.h"
#include "resources/StringTable.h"
#include "ui/toolkit/controls/HintWindow.h"

namespace {

using namespace EditCommand;

// Turns menu choices and shortcut keys into timeline edits. OnEditCommand serves the menu bar and
// the keys, while ShowItemContextMenu shows an item's menu and RunItemCommand carries out the
// choice; commands that neither handles itself go to RunItemOperation. GetEditState gathers the
// facts that decide whether a command is enabled, for the menu items and the key presses alike.
// BindEditCommands has to run before any command, because it creates m_undoableEdit, m_edits and
// m_editDialogs, which the others use without testing them.
constexpr int kStrUndo = 27633;
constexpr int kStrRedo = 27634;
constexpr int kStrSpeedCaption = 27604;
constexpr int kStrClipLength = 1416;
constexpr int kStrRecordingLength = 953;
constexpr int kStrNoTimelineView = 32999;
constexpr int kStrSpeedNoticeCaption = 897;
constexpr int kStrSpeedNotice = 898;
// The option bit that keeps the notice after a speed change shown.
constexpr uint32_t kOptionSpeedNotice = 0x8;
constexpr int kStrTransitionDuration = 1491;
constexpr int kStrLevelsFixed = 1349;
constexpr int kStrCommandLinks = 106;
constexpr int kHintMs = 3000;
constexpr float kHalfLevel = 0.5f;
constexpr float kFullLevel = 1.0f;
// The length and transition duration dialogs share these limits, a tenth of a second and one hour,
// in timeline units.
constexpr int64_t kMinLength = UnitsPerSecond / 10;
constexpr int64_t kMaxLength = 3600 * UnitsPerSecond;

// The Edit menu of the menu bar (command 0: a separator).
constexpr ContextMenuRow kEditMenu[] = {
    {DeleteSelectionRange, 27610}, {DeleteCurrentItem, 27626}, {0, 0},
    {FadeIn, 27606},               {FadeOut, 27607},           {Silence, 27608},
    {HalfLevel, 27627},            {FullLevel, 27628},
    {0, 0},                        {ClipSpeedAtPosition, 27624}, {LengthAtPosition, 27625},
    {0, 0},                        {NextJunction, 27609},      {PreviousJunction, 27621},
    {ExtendToNextJunction, 27622}, {ExtendToPreviousJunction, 27623}, {ApplyTransitionAtPosition, 27743},
    {0, 0},                        {AddMarker, 27739},          {InsertTime, 27740},
    {CloseGaps, 27741},            {InsertSpace, 27762},        {DuplicateSelection, 27738}, {AddAnnotation, 27742},
    {DeleteClipAnnotations, 27721}, {CopyObject, 27732},  {PasteObject, 27733},
    {0, 0},                        {RemoveEmptyObjectLanes, 27765}, {AddObjectLane, 27764},
};

// Tracks of the timeline that hold a stream's items, by track index.
constexpr struct {
    int track;
    int stream;
} kTrackStreams[] = {{0, StreamMainVideo}, {1, StreamMainAudio}, {2, StreamAudio},
                     {5, StreamSecondVideo}, {6, StreamSecondAudio}, {9, StreamExtraAudio}};

void AppendRows(wxMenu* menu, std::span<const ContextMenuRow> rows)
{
    for (const ContextMenuRow& row : rows) {
        if (row.command == 0)
            menu->AppendSeparator();
        else
            menu->Append(row.command, LoadResourceString(row.textId));
    }
}

// The transition types follow the transition menu's own commands, as 1 + index.
void AppendTransitionTypes(wxMenu* menu)
{
    menu->AppendSeparator();
    // The table ends with an end entry instead of a count. Ids start at 1 because ShowContextMenu
    // returns 0 when nothing was chosen.
    for (int index = 0; !IsTransitionTableEnd(TransitionTypeTable[index]); ++index)
        menu->Append(1 + index, wxString::FromUTF8(TransitionTypeTable[index].displayName));
}

} // namespace

void MainFrame::BindEditCommands()
{
    m_undoableEdit = std::make_unique<UndoableEdit>(
        GetDocument(), [this](UndoSnapshot* view) { FillViewState(view); }, [this] {
            ArmAutoSaveIfNeeded();
            // The shown view shows what the edit made of the model, the zoom regions too.
            GetTimelineDockPane().Reload();
            if (FindPaneWindow(SwitchablePane::Annotation))
                GetAnnotationPane().RefreshItems();
        });
    // Has to follow the creation of m_undoableEdit, which is dereferenced here.
    m_edits = std::make_unique<TimelineEdits>(GetDocument(), *m_undoableEdit);
    m_editDialogs = std::make_unique<WxEditDialogs>(this);
    CreateItemOperations();
    BindSettingsCommands();
    // The same table fills the Edit menu in AppendEditItems, so a row added to it is both shown
    // and bound.
    for (const ContextMenuRow& row : kEditMenu) {
        if (row.command == 0)
            continue;
        Bind(wxEVT_MENU, &MainFrame::OnEditCommand, this, row.command);
        Bind(wxEVT_UPDATE_UI, &MainFrame::OnUpdateEditCommand, this, row.command);
    }
    Bind(wxEVT_MENU, [this](wxCommandEvent&) { ToggleCommandLinks(); }, CommandLinksBar);
    Bind(wxEVT_UPDATE_UI, [this](wxUpdateUIEvent& event) {
        event.Check(IsBarShown(kLinksBar));
        event.Enable(HasPaneWindows(GetLinkInputs()));
    }, CommandLinksBar);
    // Shortcut keys arrive under ids of their own, which OnEditCommand maps to the menu's
    // commands.
    for (const int key :
         {DeleteSelectionRangeHotkey, InsertTimeHotkey, AddMarkerHotkey, PreviousJunctionKey, NextJunctionKey})
        Bind(wxEVT_MENU, &MainFrame::OnEditCommand, this, key);
}

void MainFrame::AppendEditItems(wxMenu& edit, wxMenu& view)
{
    edit.Append(CmdUndo, LoadResourceString(kStrUndo));
    edit.Append(CmdRedo, LoadResourceString(kStrRedo));
    edit.AppendSeparator();
    AppendRows(&edit, kEditMenu);
    view.AppendCheckItem(CommandLinksBar, LoadResourceString(kStrCommandLinks));
}

// The group states come from the timeline pane even without a model; the two link flags then keep
// their defaults.
HeaderState MainFrame::GetHeaderState() const
{
    HeaderState header;
    for (int group = 0; group < static_cast<int>(header.groupOpen.size()); ++group)
        header.groupOpen[static_cast<size_t>(group)] = GetTimelineDock().IsGroupOpen(group);
    if (const TimelineModel* model = GetDocument().GetModel()) {
        header.mainPairLinked = model->IsStream1Linked();
        header.secondPairLinked = model->IsStream7Linked();
    }
    return header;
}

// Only tracks listed in kTrackStreams count: an active track missing from the table adds no
// stream, so the range edits are not told of it.
std::vector<int> MainFrame::SelectedStreams() const
{
    std::vector<int> streams;
    for (const auto& entry : kTrackStreams) {
        if (GetTimelineDock().IsTrackActive(entry.track))
            streams.push_back(entry.stream);
    }
    return streams;
}

int MainFrame::ClipAtPosition() const
{
    const TimelineModel* model = GetDocument().GetModel();
    return model ? model->FindItemAtTime(StreamMainVideo, GetPreviewCanvas().GetPosition()) : -1;
}

EditState MainFrame::GetEditState() const
{
    EditState state;
    const TimelineModel* model = GetDocument().GetModel();
    state.hasModel = model != nullptr;
    state.header = GetHeaderState();
    state.libraryShown = GetShownPane() == SwitchablePane::ClipBin;
    state.overlayEditorShown = IsPaneVisible(SwitchablePane::OverlayEditor);
    g_timeSelection.GetOrderedSelection(&state.selectionStart, &state.selectionEnd);
    // Without a model, the pane, header and selection facts gathered so far are still returned,
    // and the rest keep their defaults.
    if (!model)
        return state;
    state.mainClipCount = model->GetItemCount(StreamMainVideo);
    state.captionCount = model->GetCaptionCount();
    state.clipAtPosition = ClipAtPosition() >= 0;
    state.clipAnnotationCount = m_recordEdits->CountClipAnnotations(ClipAtPosition());
    state.hasObjectClipboard = m_overlayEdits->HasClipboard();
    state.selectedObject = GetTimelineDock().GetControl().GetSelectedLaneObject();
    TimelineItem* item = nullptr;
    // The id is looked up afresh, so a current item that has left the model leaves the state's
    // defaults in place.
    if (m_currentItem >= 0 && model->FindItem(m_currentItem, &item)) {
        state.currentItemId = m_currentItem;
        state.currentItemStream = item->stream;
    }
    const std::vector<int64_t> junctions = m_edits->Junctions();
    // Relies on the junctions being in ascending order. With junctions at 10 and 20 seconds and a
    // selection ending at 20, there is none after it, since 20 is not greater than 20, but there
    // is one before it.
    state.junctionAfterSelection = !junctions.empty() && junctions.back() > state.selectionEnd;
    state.junctionBeforeSelection = !junctions.empty() && junctions.front() < state.selectionEnd;
    // With false the call serves as a question: its result only tells whether there is an empty
    // lane.
    state.emptyLaneExists = GetTimelineDock().RemoveEmptyObjectLanes(false);
    return state;
}

// The state is gathered anew for each command's update event, so GetEditState has to stay quick
// and must not change anything.
void MainFrame::OnUpdateEditCommand(wxUpdateUIEvent& event)
{
    event.Enable(IsEditCommandEnabled(event.GetId(), GetEditState()));
}

void MainFrame::OnEditCommand(wxCommandEvent& event)
{
    int64_t first = 0, last = 0;
    g_timeSelection.GetOrderedSelection(&first, &last);
    int command = event.GetId();
    // CommandOfKey gives 0 for an id that is not a key, so a menu command goes straight to the
    // switch.
    if (const int target = CommandOfKey(command)) {
        // A key press is not greyed like the menu item.
        if (!IsEditCommandEnabled(target, GetEditState()))
            return;
        command = target;
    }
    switch (command) {
    case DeleteSelectionRange: m_edits->DeleteSelectionRange(first, last, SelectedStreams()); break;
    case DeleteCurrentItem: m_edits->DeleteItem(m_currentItem, GetHeaderState()); break;
    case FadeIn: m_edits->ApplyFade(TimelineEdits::Fade::In, first, last, SelectedStreams()); break;
    case FadeOut: m_edits->ApplyFade(TimelineEdits::Fade::Out, first, last, SelectedStreams()); break;
    case Silence: m_edits->ApplyFade(TimelineEdits::Fade::Silence, first, last, SelectedStreams()); break;
    case HalfLevel:
    case FullLevel: ApplyLevelPreset(command); break;
    case ClipSpeedAtPosition: SetClipSpeed(ClipAtPosition()); break;
    case LengthAtPosition:
        if (GetTimelineDockPane().IsTimelineViewShown())
            ChangeItemLength(ClipAtPosition());
        else
            AskUser(PromptOk, kStrNoTimelineView);
        break;
    case ApplyTransitionAtPosition: OnApplyTransitionAtPosition(); break;
    case NextJunction:
    case PreviousJunction:
    case ExtendToNextJunction:
    case ExtendToPreviousJunction:
        // Two flags cover the four commands: whether to go forward, and whether to extend the
        // selection. ExtendToPreviousJunction, for example, passes false and true.
        StepToJunction(command == NextJunction || command == ExtendToNextJunction,
                       command == ExtendToNextJunction || command == ExtendToPreviousJunction);
        break;
    // Copying acts on the object selected in the lanes. The commands below act on m_currentItem,
    // which the item menus set back to -1 when they are done.
    case CopyObject: RunItemOperation(command, GetTimelineDock().GetControl().GetSelectedLaneObject()); break;
    default: RunItemOperation(command, m_currentItem); break;
    }
    GetTimelineDock().Redraw();
}

LinkInputs MainFrame::GetLinkInputs() const
{
    LinkInputs in;
    // paneShown is indexed by the pane's enum value, so it needs room for the largest value among
    // the rows.
    for (const SwitchablePaneRow& row : SwitchablePaneRows())
        in.paneShown[static_cast<size_t>(row.pane)] = IsPaneVisible(row.pane);
    in.taskPanelShown = IsTaskPanel(GetShownPane());
    in.header = GetHeaderState();
    if (const TimelineModel* model = GetDocument().GetModel()) {
        in.hasMainClips = model->GetItemCount(StreamMainVideo) > 0;
        in.hasSecondVideo = model->GetItemCount(StreamSecondVideo) > 0;
        in.hasMainAudio = model->GetItemCount(StreamMainAudio) > 0;
        in.hasSecondAudio = model->GetItemCount(StreamSecondAudio) > 0;
        in.hasAudioTrack = model->GetItemCount(StreamAudio) > 0;
        in.hasExtraAudio = model->GetItemCount(StreamExtraAudio) > 0;
        in.hasMediaItems = !model->IsEmpty();
    }
    return in;
}

void MainFrame::ToggleCommandLinks()
{
    const bool shown = IsBarShown(kLinksBar);
    // What was shown before the toggle is hidden after it, so the old state is the new value of
    // m_linksHidden.
    m_linksHidden = shown;
    ShowBar(kLinksBar, !shown);
}

void MainFrame::ApplyLevelPreset(int command)
{
    const TimelineModel* model = GetDocument().GetModel();
    if (!model)
        return;
    if (model->IsRendererFlagSet()) {
        // The renderer plays its levels as they are: say so beside the pointer.
        HintWindow& hint = GetHintWindow();
        const wxPoint at = wxGetMousePosition();
        hint.SetOffset(20, 20);
        hint.SetPosition(at.x, at.y);
        hint.Show(this, kStrLevelsFixed, kHintMs);
        return;
    }
    int64_t first = 0, last = 0;
    g_timeSelection.GetOrderedSelection(&first, &last);
    m_edits->ApplyLevel(command == HalfLevel ? kHalfLevel : kFullLevel, first, last, SelectedStreams());
}

void MainFrame::ChangeItemLength(int id)
{
    const TimelineModel* model = GetDocument().GetModel();
    if (!model || !model->HasItem(id))
        return;
    const int caption = model->ItemByIdHasFlag4(id) ? kStrRecordingLength : kStrClipLength;
    const double seconds = static_cast<double>(model->GetItemLength(id)) / UnitsPerSecond;
    // The limits go in as timeline units, but the starting value and the answer are seconds: an
    // item of 2.5 times UnitsPerSecond opens as 2.5. A cancelled dialog leaves the item alone.
    if (const auto chosen = m_editDialogs->AskSeconds(caption, kMinLength, kMaxLength, seconds))
        m_edits->ChangeItemLength(id, *chosen, GetHeaderState());
}

void MainFrame::SetClipSpeed(int id)
{
    const TimelineModel* model = GetDocument().GetModel();
    double speed = 1.0;
    if (!model || !m_edits->CanChangeSpeed(id) || Failed(model->GetItemSpeed(id, &speed)))
        return;
    // A clip's length follows its speed, so its length at 100 percent is its media's.
    const auto mediaLength = static_cast<int64_t>(std::llround(static_cast<double>(model->GetItemLength(id)) * speed));
    // A clip lasting 4 seconds at speed 2.0 has 8 seconds of media, and the dialog opens at 200.
    // Rounding matters: 0.29 times 100 falls just below 29 in floating point and would be cut to
    // 28.
    const auto percent =
        m_editDialogs->AskPercent(kStrSpeedCaption, static_cast<unsigned>(std::lround(speed * 100.0)), mediaLength);
    // A cancelled dialog and a refused edit both end here, so the notice follows only a speed
    // change that took place.
    if (!percent || !m_edits->SetClipSpeed(id, *percent, GetHeaderState()))
        return;
    ProductionSettings& settings = GetSettings();
    // The option bit is tested first, so the notice does not appear once the bit is cleared. A
    // true answer from the notice clears it.
    if ((settings.general.optionWord & kOptionSpeedNotice) && m_editDialogs->ShowOptionalNotice(kStrSpeedNoticeCaption, kStrSpeedNotice))
        settings.SetOptionFlag(kOptionSpeedNotice, false);
}

// Takes ownership and replaces the dialogs made by BindEditCommands, so it has to be called after
// that method or its dialogs are overwritten. The pointer must not be null, because the commands
// use it untested.
void MainFrame::SetEditDialogs(std::unique_ptr<EditDialogs> dialogs)
{
    m_editDialogs = std::move(dialogs);
}

// ----- Item menus -----

wxMenu* MainFrame::BuildContextMenu(int menuId, const std::vector<int>& disabledIds)
{
    // The caller owns the returned menu; ShowContextMenu puts it in a unique_ptr.
    auto* menu = new wxMenu;
    AppendRows(menu, ContextMenuRows(menuId));
    if (menuId == ItemMenu::Transition)
        AppendTransitionTypes(menu);
    for (int id : disabledIds) {
        // The disabled ids may include commands this menu does not have, while wxMenu::Enable
        // expects an existing item.
        if (menu->FindItem(id))
            menu->Enable(id, false);
    }
    return menu;
}

int MainFrame::ShowContextMenu(int menuId, const wxPoint& screenPoint, const std::vector<int>& disabledIds)
{
    std::unique_ptr<wxMenu> menu(BuildContextMenu(menuId, disabledIds));
    if (menu->GetMenuItemCount() == 0)
        return 0;
    m_lastContextMenu = menuId;
    // The popup takes a position relative to this window, hence the conversion. It returns
    // wxID_NONE when the menu is dismissed, which becomes 0, so callers test one value for both a
    // dismissed and an empty menu.
    const int chosen = GetPopupMenuSelectionFromUser(*menu, ScreenToClient(screenPoint));
    return chosen == wxID_NONE ? 0 : chosen;
}

void MainFrame::OnClipContextMenu(int itemId, const wxPoint& screenPoint)
{
    ShowItemContextMenu(ItemKind::Clip, itemId, 0, screenPoint);
}

std::optional<double> MainFrame::AskTransitionSeconds(double seconds)
{
    return m_editDialogs->AskSeconds(kStrTransitionDuration, kMinLength, kMaxLength, seconds);
}

void MainFrame::ShowItemContextMenu(int kind, int item, int extra, const wxPoint& screenPoint)
{
    const TimelineModel* model = GetDocument().GetModel();
    if (!model)
        return;
    // The strip names a marker by its id; the marker commands take its index.
    if (kind == ItemKind::Marker)
        extra = MarkerIndexOfId(extra);
    ItemMenuFacts facts;
    facts.itemIsRecording = item >= 0 && model->ItemByIdHasFlag4(item);
    facts.itemIsTransition = model->IsItemOfStream(StreamTransition, item);
    facts.markerExists = extra >= 0 && extra < model->GetMarkerCount();
    OverlayObject* object = nullptr;
    // Only the success of the lookup counts here; the object itself is not used.
    facts.objectExists = Succeeded(model->GetOverlayObject(item, &object));
    facts.entryExists = model->GetAnnotationElementAt(extra) != nullptr;
    facts.annotationPaneShown = IsPaneVisible(SwitchablePane::Annotation);
    facts.emptyLaneExists = GetTimelineDock().RemoveEmptyObjectLanes(false);
    facts.captionCount = model->GetCaptionCount();
    facts.header = GetHeaderState();
    // The plan names the menu, the ids to disable and the subject the command will act on, which
    // need not be the item passed in. A menu id of 0 means there is nothing to show.
    const ItemMenuPlan plan = PlanItemMenu(kind, item, extra, facts);
    if (plan.menuId == 0)
        return;
    // The popup returns only after the menu closes, and events are still handled meanwhile. Both
    // members are therefore set before it, so that whatever runs in between sees the menu's
    // subject.
    m_currentItem = plan.subject;
    m_menuOpen = true;
    const int command = ShowContextMenu(plan.menuId, screenPoint, plan.disabled);
    m_menuOpen = false;
    // A kind of -1 marks the transition menu, whose ids are mostly type numbers and would
    // otherwise be read as ordinary commands.
    if (command != 0)
        RunItemCommand(plan.menuId == ItemMenu::Transition ? -1 : kind, command, plan.subject);
    m_currentItem = -1;
}

void MainFrame::RunItemCommand(int kind, int command, int subject)
{
    int64_t first = 0, last = 0;
    g_timeSelection.GetOrderedSelection(&first, &last);
    const bool transitionMenu = kind < 0;
    // DeleteItem is the one command of the transition menu that is not read as a type, so it is
    // let through to the switch.
    if (transitionMenu && command != DeleteItem) {
        // 1 + index of a transition type.
        wxString name;
        // Id 3 stands for index 2 of the table. If the name stays empty, nothing is edited, and
        // the type counts as chosen only after the edit succeeded.
        GetTransitionTypeName(&name, static_cast<unsigned>(command - 1));
        if (!name.empty() && m_edits->SetTransitionType(subject, name))
            OnTransitionTypeChosen(name);
        return;
    }
    switch (command) {
    case DeleteItem:
        if (transitionMenu)
            m_edits->DeleteTransition(subject);
        else
            m_edits->DeleteItem(subject, GetHeaderState());
        break;
    case DeleteSelectionRange: m_edits->DeleteSelectionRange(first, last, SelectedStreams()); break;
    case ClipSpeed: SetClipSpeed(subject); break;
    case TransitionDuration: {
        // Relies on the model being there: ShowItemContextMenu and ShowCaptionMenu both return
        // before this call without one.
        const double seconds = static_cast<double>(GetDocument().GetModel()->GetItemLength(subject)) / UnitsPerSecond;
        if (const auto chosen = m_editDialogs->AskSeconds(kStrTransitionDuration, kMinLength, kMaxLength, seconds))
            m_edits->SetTransitionDuration(subject, *chosen);
        break;
    }
    case ItemLength:
    case RecordingLength: ChangeItemLength(subject); break;
    case DeleteMarker: m_edits->DeleteMarker(subject); break;
    case DeleteCaption: m_edits->DeleteCaption(subject, false); break;
    // Merging uses the same edit as deleting; the true flag asks for the caption to be joined to
    // the one before it.
    case MergeCaption: m_edits->DeleteCaption(subject, true); break;
    case DeleteAllCaptions: m_edits->DeleteAllCaptions(); break;
    default: RunItemOperation(command, subject); break;
    }
    GetTimelineDock().Redraw();
}

void MainFrame::ShowCaptionMenu(int captionIndex, const wxPoint& screenPoint, bool onItem)
{
    const TimelineModel* model = GetDocument().GetModel();
    // The index has to be valid only for a menu on a caption. For the menu of the empty space it
    // is not checked.
    if (!model || (onItem && (captionIndex < 0 || captionIndex >= model->GetCaptionCount())))
        return;
    m_currentItem = captionIndex;
    // The first caption has none before it to be joined to.
    const std::vector<int> disabled = onItem && captionIndex == 0 ? std::vector<int>{MergeCaption} : std::vector<int>{};
    const int command =
        ShowContextMenu(onItem ? ItemMenu::CaptionPaneItem : ItemMenu::CaptionPaneSpace, screenPoint, disabled);
    if (command != 0)
        RunItemCommand(ItemKind::Caption, command, captionIndex);
    m_currentItem = -1;
}

void MainFrame::ShowJunctionMenu(const wxString& transition)
{
    const TimelineModel* model = GetDocument().GetModel();
    // Events are still handled while the popup is open, so a second request could arrive; the flag
    // turns it away instead of opening a menu over the first.
    if (!model || m_junctionMenuOpen)
        return;
    const std::vector<JunctionChoice> choices = JunctionMenuChoices(*model);
    if (choices.empty())
        return;
    m_junctionMenuOpen = true;
    wxMenu menu;
    for (const JunctionChoice& choice : choices)
        menu.Append(choice.id, choice.text);
    const int chosen = GetPopupMenuSelectionFromUser(menu);
    // A dismissed menu gives wxID_NONE, which is negative, so the test covers it. The choice ids
    // must be positive for the same reason.
    if (chosen > 0 && m_edits->ApplyTransitionToJunctions(transition, chosen))
        OnTransitionTypeChosen(transition);
    m_junctionMenuOpen = false;
}

wxString MainFrame::GetCommandText(int command, bool dropAmpersand, bool dropShortcut, bool dropTail) const
{
    // The menu items are ensured before the search, because a command that is not found gives an
    // empty text and no error.
    EnsureDockedPiece(DockedPiece::MenuItems);
    const wxMenuItem* item = GetMenuBar() ? GetMenuBar()->FindItem(command) : nullptr;
    return item ? TrimCommandText(item->GetItemLabel(), dropAmpersand, dropShortcut, dropTail) : wxString();
}
