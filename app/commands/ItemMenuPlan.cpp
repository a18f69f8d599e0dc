/*
 * Turns the kind of a right-clicked item into the menu to open, the subject its commands work on
 * and the commands shown grey. PlanItemMenu picks the case by kind and hands the commands that may
 * have to be greyed to Plan together with the condition for greying them. What the model knows
 * arrives in facts, so nothing is looked up here. A default plan, with menu id 0, means that no
 * menu opens.
 */
#include "app/commands/ItemMenuPlan.h"

#include "app/commands/EditCommandIds.h"

namespace {

using namespace EditCommand;

ItemMenuPlan Plan(int menuId, int subject, bool disable, std::vector<int> commands)
{
    // The whole list is greyed or none of it; a command that depends on its own condition has to
    // be added to the plan afterwards.
    return {menuId, subject, disable ? std::move(commands) : std::vector<int>{}};
}

} // namespace

ItemMenuPlan PlanItemMenu(int kind, int item, int extra, const ItemMenuFacts& facts)
{
    const bool none = item < 0;
    switch (kind) {
    case ItemKind::Clip:
        // At a junction the transition menu opens even when no transition lies there, with both
        // commands grey.
        if (extra != 0)
            return Plan(ItemMenu::Transition, item, !facts.itemIsTransition, {DeleteItem, TransitionDuration});
        return Plan(facts.itemIsRecording ? ItemMenu::RecordingClip : ItemMenu::Clip, item, none,
                    {DeleteItem, ClipSpeed, ItemLength, RecordingLength, EditRecordingRegion});
    case ItemKind::AudioTrack:
    case ItemKind::ExtraAudioTrack: return Plan(ItemMenu::AudioTrack, item, none, {DeleteItem});
    case ItemKind::MainAudio:
    case ItemKind::SecondAudio: {
        // Each audio track looks at the link of its own pair; a linked track greys the delete
        // command just as a missing item does.
        const bool linked = kind == ItemKind::MainAudio ? facts.header.mainPairLinked : facts.header.secondPairLinked;
        return Plan(ItemMenu::LinkedAudio, item, none || linked, {DeleteItem});
    }
    case ItemKind::SecondVideo: return Plan(ItemMenu::SecondVideo, item, none, {DeleteItem});
    case ItemKind::Marker:
        // An unknown marker ends the menu unless no marker was reported at all.
        if (extra >= 0 && !facts.markerExists)
            return {};
        // Reached with extra -1 and no marker, this opens the menu with subject -1 and its three
        // commands grey.
        return Plan(ItemMenu::Marker, extra, !facts.markerExists, {DeleteMarker, RenameMarker, GoToMarker});
    case ItemKind::OverlayObject:
        // An unknown object ends the menu unless no object was reported at all.
        if (!none && !facts.objectExists)
            return {};
    {
        ItemMenuPlan plan = Plan(ItemMenu::OverlayObject, item, none, {CopyObject, DeleteObject, EditObject, ObjectToNewLane});
        if (!facts.emptyLaneExists)
            plan.disabled.push_back(RemoveEmptyObjectLanes);
        // Lane removal depends on the lanes and not on the object, so it may be grey while the
        // object's commands are not.
        return plan;
    }
    case ItemKind::TaskEntry:
        if (extra >= 0 && !facts.entryExists)
            return {};
        return Plan(ItemMenu::TaskEntry, extra, !facts.entryExists, {OpenTaskEntry});
    case ItemKind::Annotation:
        // The annotation pane offers these commands itself while it is shown.
        if (facts.annotationPaneShown)
            return {};
        // Without an item, deleting and selecting are grey and adding stays available; on an
        // existing annotation it is the reverse.
        if (none)
            return Plan(ItemMenu::Annotation, item, true, {DeleteAnnotation, SelectAnnotation});
        return Plan(ItemMenu::Annotation, item, true, {AddAnnotation});
    case ItemKind::TimeRange: return Plan(ItemMenu::TimeRange, item, false, {});
    case ItemKind::Caption:
        // With three captions the indexes 0 to 2 pass. The index becomes the subject, while item
        // only decides the greying.
        if (extra < 0 || extra >= facts.captionCount)
            return {};
        return Plan(ItemMenu::Caption, extra, none, {MergeCaption, DeleteCaption});
    default: return {};
    }
}
