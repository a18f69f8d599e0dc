/*
 * Checks the open panes against the rules for one kind of edit and returns the hint of the last
 * rule that matches.
 */
#include "app/commands/EditPermission.h"

namespace {

constexpr int kStrItemParamsOpen = 1602;
constexpr int kStrCaptionPaneOpen = 1603;
constexpr int kStrAnnotationPaneOpen = 1604;
constexpr int kStrOverlayEditorOpen = 1605;
constexpr int kStrAudioRecordOpen = 1608;
constexpr int kStrItemListOpen = 1609;
constexpr int kStrTaskPanelOpen = 1610;

} // namespace

int EditRefusalHint(int kind, int flag, const OpenEditingPanes& panes)
{
    if (flag != 0)
        return 0;
    int hint = 0;
    // Each match overwrites the one before, so the order of the calls is the priority, lowest
    // first. For kind 0 with the annotation pane and the item parameters open, hint becomes 1604,
    // then 1602, and 1602 is returned.
    const auto refuse = [&hint](bool open, int stringId) {
        if (open)
            hint = stringId;
    };
    switch (kind) {
    case 0:
        refuse(panes.annotation, kStrAnnotationPaneOpen);
        refuse(panes.overlayEditor, kStrOverlayEditorOpen);
        refuse(panes.taskPanelShown, kStrTaskPanelOpen);
        refuse(panes.itemParams, kStrItemParamsOpen);
        break;
    case 2:
        refuse(panes.objectProperties || panes.itemList, kStrItemListOpen);
        refuse(panes.itemParams, kStrItemParamsOpen);
        refuse(panes.audioRecord, kStrAudioRecordOpen);
        break;
    case 4: refuse(panes.itemParams, kStrItemParamsOpen); break;
    case 7: refuse(panes.caption, kStrCaptionPaneOpen); break;
    // Kinds without rules are never refused.
    default: break;
    }
    return hint;
}
