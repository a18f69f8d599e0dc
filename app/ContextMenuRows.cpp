/*
 * Maps a menu id to a fixed table of command and number pairs. The returned span views a constant
 * array that lasts as long as the program, so callers may keep it without copying.
 */
#include "app/ContextMenuRows.h"

#include "app/EditCommandIds.h"

namespace {

using namespace EditCommand;

constexpr ContextMenuRow kClip[] = {
    {DeleteSelectionRange, 27610}, {DeleteItem, 27611}, {0, 0}, {ItemLength, 27612}, {ClipSpeed, 27613},
};
// Differs from kClip in one row: RecordingLength with 27614 stands where kClip has ItemLength with
// 27612.
constexpr ContextMenuRow kRecordingClip[] = {
    {DeleteSelectionRange, 27610}, {DeleteItem, 27611}, {0, 0}, {RecordingLength, 27614}, {ClipSpeed, 27613},
};
constexpr ContextMenuRow kTrackItem[] = {{DeleteItem, 27611}, {0, 0}, {DeleteSelectionRange, 27610}};
constexpr ContextMenuRow kMarker[] = {{DeleteMarker, 27616}};
constexpr ContextMenuRow kCaption[] = {
    {DeleteCaption, 27617}, {MergeCaption, 27618}, {0, 0}, {DeleteAllCaptions, 27619}};
constexpr ContextMenuRow kCaptionSpace[] = {{DeleteAllCaptions, 27619}};
// DeleteItem goes with 27620 here, not with the 27611 of the clip and track tables.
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
    case ItemMenu::Caption:
    case ItemMenu::CaptionPaneItem: return kCaption;
    case ItemMenu::CaptionPaneSpace: return kCaptionSpace;
    case ItemMenu::Transition: return kTransition;
    // An unknown id yields an empty span, so callers must allow for no rows.
    default: return {};
    }
}
