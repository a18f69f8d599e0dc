#pragma once
// Command ids of the editing commands: the item menus' choices and the frame's own
// timeline commands, with the menu resources that offer them.
#include "ui/timeline/core/TimelineKeyCommands.h"

namespace EditCommand {
// Menus take ids below 0x7FFF only: the item commands have ids of their own in the
// frame's range, and the user-definable hotkeys keep their own numbers.
inline constexpr int DeleteItem = 1269;
inline constexpr int DeleteSelectionRange = 20311;
inline constexpr int DeleteSelectionRangeHotkey = 32782;
inline constexpr int InsertTimeHotkey = 32785;
inline constexpr int AddMarkerHotkey = 32923;
inline constexpr int ClipSpeed = 20312;
inline constexpr int ItemLength = 20313;
inline constexpr int RecordingLength = 20314;
inline constexpr int DeleteMarker = 20315;
inline constexpr int DeleteCaption = 20316;
inline constexpr int DeleteAllCaptions = 20317;
inline constexpr int MergeCaption = 20318;
inline constexpr int TransitionDuration = 20323;
inline constexpr int InsertTime = 20330;
inline constexpr int DeleteClipAnnotations = 20331;
inline constexpr int AddMarker = 20332;
inline constexpr int RenameMarker = 20333;
inline constexpr int GoToMarker = 20334;
inline constexpr int AddAnnotation = 20335;
inline constexpr int DeleteAnnotation = 20336;
inline constexpr int AnalyzeAnnotations = 20337;
inline constexpr int CopyObject = 20338;
inline constexpr int PasteObject = 20339;
inline constexpr int DeleteObject = 20340;
inline constexpr int RenameObject = 20341;
inline constexpr int ObjectToNewLane = 20342;
inline constexpr int ResetObjectLanes = 20343;
inline constexpr int OpenTaskEntry = 20344;
inline constexpr int ProduceRange = 20345;
inline constexpr int EditObject = 20346;
inline constexpr int SelectAnnotation = 20347;
inline constexpr int AddObjectLane = 20348;
inline constexpr int RemoveEmptyObjectLanes = 20349;
inline constexpr int EditRecordingRegion = 20328;

// The frame's own timeline commands (menu bar), kept below wx's menu id limit.
inline constexpr int FadeIn = 20300;
inline constexpr int FadeOut = 20301;
inline constexpr int Silence = 20302;
inline constexpr int ClipSpeedAtPosition = 20303;
inline constexpr int LengthAtPosition = 20304;
inline constexpr int DeleteCurrentItem = 20305;
inline constexpr int NextJunction = 20306;
inline constexpr int PreviousJunction = 20307;
inline constexpr int ExtendToNextJunction = 20308;
inline constexpr int ExtendToPreviousJunction = 20309;
inline constexpr int HalfLevel = 20319;
inline constexpr int FullLevel = 20320;
inline constexpr int CommandLinksBar = 20321;
inline constexpr int CloseGaps = 20324;
inline constexpr int DuplicateSelection = 20325;
inline constexpr int InsertSpace = 20326;
inline constexpr int ApplyTransitionAtPosition = 20327;
// The commands the timeline pane sends for Shift+Alt with the arrows: the previous and
// the next junction.
inline constexpr int PreviousJunctionKey = TimelineKeyCommandId::kShiftAltLeft;
inline constexpr int NextJunctionKey = TimelineKeyCommandId::kShiftAltRight;
// The editing command a key runs, a user's hotkey or a timeline key; 0 for ids that
// are not editing keys.
constexpr int CommandOfKey(int id)
{
    switch (id) {
    case DeleteSelectionRangeHotkey: return DeleteSelectionRange;
    case InsertTimeHotkey: return InsertTime;
    case AddMarkerHotkey: return AddMarker;
    case PreviousJunctionKey: return PreviousJunction;
    case NextJunctionKey: return NextJunction;
    default: return 0;
    }
}
} // namespace EditCommand

namespace ItemMenu {
inline constexpr int AudioTrack = 1492;
inline constexpr int LinkedAudio = 1493;
inline constexpr int Clip = 1494;
inline constexpr int SecondVideo = 1495;
inline constexpr int Marker = 1595;
inline constexpr int OverlayObject = 1597;
inline constexpr int TaskEntry = 1711;
inline constexpr int Annotation = 1496;
inline constexpr int TimeRange = 1491;
inline constexpr int RecordingClip = 1598;
inline constexpr int Caption = 1946;
// The caption pane's menus: on a caption and on empty space.
inline constexpr int CaptionPaneItem = 3061;
inline constexpr int CaptionPaneSpace = 1949;
// The transition pop-up of a junction (built in code, not a resource).
inline constexpr int Transition = 1;
} // namespace ItemMenu

// Item kinds as the timeline reports them.
namespace ItemKind {
inline constexpr int Clip = 0;
inline constexpr int MainAudio = 1;
inline constexpr int AudioTrack = 2;
inline constexpr int Annotation = 3;
inline constexpr int OverlayObject = 4;
inline constexpr int SecondVideo = 6;
inline constexpr int SecondAudio = 7;
inline constexpr int Marker = 8;
inline constexpr int TaskEntry = 9;
inline constexpr int Caption = 11;
inline constexpr int ExtraAudioTrack = 12;
inline constexpr int TimeRange = 13;
} // namespace ItemKind
