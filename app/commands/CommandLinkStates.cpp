#include "app/commands/CommandLinkStates.h"

std::vector<LinkState> CommandLinkStates(const LinkInputs& in)
{
    using P = SwitchablePane;
    const HeaderState& h = in.header;
    const bool mainVideoEditable = in.hasMainClips && h.IsOpen(0);
    const bool anyAudioGroup = h.IsOpen(4) || h.IsOpen(h.MainAudioGroup()) || h.IsOpen(5);
    const bool levelsToEdit = (h.IsOpen(h.MainAudioGroup()) && in.hasMainAudio) ||
                              (h.IsOpen(h.SecondAudioGroup()) && in.hasSecondAudio) ||
                              (h.IsOpen(4) && in.hasAudioTrack) || (h.IsOpen(5) && in.hasExtraAudio);
    return {
        {1994, !in.Shown(P::AudioRecord) && h.IsOpen(2)},
        {685, !in.Shown(P::Record) && anyAudioGroup},
        {688, !in.Shown(P::OverlayEditor) && mainVideoEditable},
        {687, !in.Shown(P::TransitionGallery) && mainVideoEditable},
        {690, !in.Shown(P::Annotation) && mainVideoEditable},
        {691, in.Shown(P::ClipBin)},
        {1385, !in.Shown(P::RegionItem)},
        {745, !in.taskPanelShown && mainVideoEditable},
        {1410, !in.Shown(P::ItemList) && h.IsOpen(2) && in.hasSecondVideo},
        {1942, !in.Shown(P::Caption) && in.hasMainClips && h.IsOpen(7)},
        {1212, !in.Shown(P::ItemParams) && in.hasMediaItems && levelsToEdit},
    };
}

bool HasPaneWindows(const LinkInputs& in)
{
    using P = SwitchablePane;
    for (P pane : {P::Record, P::OverlayEditor, P::TransitionGallery, P::Annotation, P::AudioRecord, P::ItemList,
                   P::ObjectProperties, P::RegionItem, P::Caption, P::ItemParams}) {
        if (in.Shown(pane))
            return false;
    }
    return !in.taskPanelShown;
}
