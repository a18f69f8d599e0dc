#pragma once
// Ids of the docked panes: the timeline dock with its toolbar and storyboard strip,
// and the command links pane.
namespace dockids {

// ----- The timeline dock -----
constexpr int kStrDockTitle = 107;
constexpr int kStrShowTimeline = 129;   // the view button while the storyboard shows
constexpr int kStrShowStoryboard = 131; // the view button while the timeline shows
constexpr int kStrTracks = 141;
constexpr int kStrZoomIn = 29500;
constexpr int kStrZoomOut = 29501;
constexpr int kStrZoomToSelection = 29502;
constexpr int kStrZoomToFit = 29503;

// The dock's toolbar commands (wx keeps menu ids below 0x7FFF).
enum DockCommand : int {
    CmdSwitchView = 20900, // handled by the window: it knows what the switch means for playback
    CmdTracksMenu,
    CmdZoomIn,
    CmdZoomOut,
    CmdZoomToSelection,
    CmdZoomToFit,
};

// The tracks menu: one check item per track that can be shown or hidden.
enum TracksMenuCommand : int {
    CmdTrackCaptions = 20920,
    CmdTrackMainAudio,
    CmdTrackSecondVideo,
    CmdTrackSecondAudio,
    CmdTrackAudio,
    CmdTrackExtraAudio,
    CmdTrackObjects,
    CmdTrackZoom,
    CmdTrackMarks, // the mark strip above the tracks
    CmdTrackStrip,
};

// ----- The storyboard strip -----
constexpr int kStrAddSoundUndo = 1274;
constexpr int kStrMoveClipUndo = 29504;
constexpr int kStrAddMediaUndo = 1276;
constexpr int kStrApplyTransitionUndo = 1280;
constexpr int kStrChangeTransitionUndo = 1286;
constexpr int kStrAddFileUndo = 1288; // names the file
constexpr int kStrDeleteClipUndo = 1296;
constexpr int kStrDeleteTransitionUndo = 1300;
constexpr int kStrTransitionLengthUndo = 1309;
constexpr int kStrTransitionLengthLabel = 1491;
constexpr int kStrDeleteTransition = 273;
constexpr int kStrTransitionTypes = 696;
constexpr int kStrTransitionLength = 29505;
constexpr int kStrNoMarkers = 431;
constexpr int kStrClipTip = 1637; // the clip's name and its markers
constexpr int kStrFileMissing = 148;

// The drag format of a clip dragged within the strip: a file-drop block naming the
// clip's media file (DropFileList). The strip reads it only from its own drag.
inline constexpr const char* kStripClipFormat = "Framewright.StoryboardClip";

// Commands of the transition cell's menu; a transition type answers 1 + its index.
enum StripCommand : int {
    CmdDeleteTransition = 1269,
    CmdTransitionLength = 33965,
};

// ----- The command links pane -----
constexpr int kStrLinksTitle = 163;
// The groups: title string = group id.
constexpr int kGroupStart = 132;
constexpr int kGroupEdit = 130;
constexpr int kGroupShare = 218;
// The links: each sends its command to the main window; its caption and tip are the
// text of its string ("caption\ntip").
enum LinkCommand : int {
    LinkOpenProject = 680, // the header's links
    LinkRecordScreen = 1262,
    LinkImportMedia = 1995, // "start" group
    LinkRegionItems = 1385,
    LinkRecordNarration = 685,
    LinkRecordCamera = 1994,
    LinkSoundLevels = 1212, // "edit" group
    LinkAnnotations = 690,
    LinkOverlayObjects = 688,
    LinkTransitions = 687,
    LinkCaptions = 1942,
    LinkTaskPanel = 745,
    LinkItemList = 1410,
    LinkProduce = 691, // "share" group
    LinkProduceSelection = 692,
    LinkSaveFrame = 693,
    LinkProductionHistory = 694,
};
// The caption of a link whose command's own string means something else.
constexpr int kStrRecordCameraLink = 29510;

} // namespace dockids
