/*
 * Decides from an EditState snapshot whether a command is enabled. IsEditCommandEnabled maps each
 * command to a condition, and the helpers above it hold the conditions that several commands share
 * or that need more than one step. Nothing is stored between calls, so an answer is only as fresh
 * as the state passed in.
 */
#include "app/commands/EditCommandStates.h"

#include "app/commands/EditCommandIds.h"
#include "model/items/StreamType.h"

namespace {

bool HasMainClips(const EditState& state)
{
    return state.hasModel && state.mainClipCount > 0;
}

// Library-to-timeline and selection commands: content on the timeline or in the
// library, the library shown and a selection that is not empty.
bool HasSelection(const EditState& state)
{
    const bool content = HasMainClips(state) || (state.hasModel && state.libraryItemCount > 0);
    // The ends are ordered, so unequal ends mean a length above zero; a bare position such as 500
    // to 500 is no selection.
    return content && state.libraryShown && state.selectionStart != state.selectionEnd;
}

bool CanDeleteCurrentItem(const EditState& state)
{
    if (!state.hasModel || state.currentItemId < 0)
        return false;
    switch (state.currentItemStream) {
    case StreamMainVideo:
    case StreamAudio:
    case StreamSecondVideo:
    case StreamExtraAudio: return true;
    // Audio linked to its picture cannot be deleted by itself; the link has to be dissolved first.
    // The second pair below follows the same rule with its own flag.
    case StreamMainAudio: return !state.header.mainPairLinked;
    case StreamSecondAudio: return !state.header.secondPairLinked;
    default: return false;
    }
}

bool HasClipAtPosition(const EditState& state)
{
    return HasMainClips(state) && state.clipAtPosition && !state.overlayEditorShown;
}

} // namespace

bool IsEditCommandEnabled(int command, const EditState& state)
{
    using namespace EditCommand;
    switch (command) {
    case FadeIn:
    case FadeOut:
    case Silence: return HasSelection(state);
    case HalfLevel:
    case FullLevel: return state.hasModel;
    case DeleteSelectionRange: return HasMainClips(state);
    case ClipSpeedAtPosition:
    case LengthAtPosition:
    case AddMarker:
    case InsertTime:
    case AddAnnotation: return HasClipAtPosition(state);
    // The count belongs to the clip at the position, so it is read only once such a clip is known.
    case DeleteClipAnnotations: return HasClipAtPosition(state) && state.clipAnnotationCount > 0;
    case CopyObject: return state.hasModel && state.selectedObject >= 0;
    case PasteObject: return HasMainClips(state) && state.hasObjectClipboard;
    case CloseGaps: return HasMainClips(state) && state.mainClipCount > 1 && state.libraryShown;
    case DuplicateSelection:
    case InsertSpace: return HasSelection(state);
    case DeleteCurrentItem: return CanDeleteCurrentItem(state);
    case NextJunction:
    case ExtendToNextJunction: return HasMainClips(state) && state.junctionAfterSelection;
    case PreviousJunction:
    case ExtendToPreviousJunction: return HasMainClips(state) && state.junctionBeforeSelection;
    case ApplyTransitionAtPosition: return HasMainClips(state) && state.header.IsOpen(0);
    case DeleteAllCaptions: return state.hasModel && state.captionCount > 0;
    case AddObjectLane: return state.hasModel;
    case RemoveEmptyObjectLanes: return state.hasModel && state.emptyLaneExists;
    // Hotkey ids land here too and would always be enabled; translate them with CommandOfKey first
    // to get the real command's answer.
    default: return true;
    }
}
