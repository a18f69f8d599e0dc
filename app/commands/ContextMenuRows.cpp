#include "app/commands/ContextMenuRows.h"

#include "app/commands/EditCommandIds.h"

namespace {

using namespace EditCommand;

constexpr ContextMenuRow kClip[] = {
    {DeleteSelectionRange, 27610}, {DeleteItem, 27611}, {0, 0}, {ItemLength, 27612}, {ClipSpeed, 27613},
    {0, 0}, {InsertTime, 27720}, {DeleteClipAnnotations, 27721},
};
constexpr ContextMenuRow kRecordingClip[] = {
    {DeleteSelectionRange, 27610}, {DeleteItem, 27611}, {0, 0}, {RecordingLength, 27614}, {ClipSpeed, 27613},
    {EditRecordingRegion, 910515}, {0, 0}, {InsertTime, 27720}, {DeleteClipAnnotations, 27721},
};
constexpr ContextMenuRow kTrackItem[] = {{DeleteItem, 27611}, {0, 0}, {DeleteSelectionRange, 27610}};
constexpr ContextMenuRow kMarker[] = {
    {GoToMarker, 27724}, {RenameMarker, 27723}, {DeleteMarker, 27616}, {0, 0}, {AddMarker, 27722}};
constexpr ContextMenuRow kAnnotation[] = {
    {SelectAnnotation, 27725}, {DeleteAnnotation, 27727}, {0, 0}, {AddAnnotation, 27726}, {AnalyzeAnnotations, 27728}};
constexpr ContextMenuRow kOverlayObject[] = {
    {EditObject, 27729},      {RenameObject, 27730},     {DeleteObject, 27731},
    {0, 0},                   {CopyObject, 27732},       {PasteObject, 27733},
    {0, 0},                   {ObjectToNewLane, 27734},  {ResetObjectLanes, 27735},
    {AddObjectLane, 27764},   {RemoveEmptyObjectLanes, 27765}};
constexpr ContextMenuRow kTaskEntry[] = {{OpenTaskEntry, 27736}};
constexpr ContextMenuRow kTimeRange[] = {
    {ProduceRange, 27737}, {0, 0}, {DeleteSelectionRange, 27610}, {InsertSpace, 27762}, {DuplicateSelection, 27738}};
constexpr ContextMenuRow kCaption[] = {
    {DeleteCaption, 27617}, {MergeCaption, 27618}, {0, 0}, {DeleteAllCaptions, 27619}};
constexpr ContextMenuRow kCaptionSpace[] = {{DeleteAllCaptions, 27619}};
constexpr ContextMenuRow kTransition[] = {{DeleteItem, 27620}, {TransitionDuration, 27630}};

} // namespace

std::span<const ContextMenuRow> ContextMenuRows(int menuId)
{
    switch (menuId) {
    case ItemMenu::Clip: return kClip;
    case ItemMenu::RecordingClip: return kRecordingClip;
    case ItemMenu::AudioTrack:
    case ItemMenu::LinkedAudio:
    case ItemMenu::SecondVideo: return kTrackItem;
    case ItemMenu::Marker: return kMarker;
    case ItemMenu::Annotation: return kAnnotation;
    case ItemMenu::OverlayObject: return kOverlayObject;
    case ItemMenu::TaskEntry: return kTaskEntry;
    case ItemMenu::TimeRange: return kTimeRange;
    case ItemMenu::Caption:
    case ItemMenu::CaptionPaneItem: return kCaption;
    case ItemMenu::CaptionPaneSpace: return kCaptionSpace;
    case ItemMenu::Transition: return kTransition;
    default: return {};
    }
}
