#pragma once
// Which links of the command-links bar are enabled for the project and the panes
// as they are now.
#include <array>
#include <vector>

#include "app/frame/FramePanes.h"
#include "app/commands/LinkedStreams.h"

struct LinkInputs {
    std::array<bool, 15> paneShown{}; // by SwitchablePane
    bool taskPanelShown = false;      // the shown pane is one of the task panels
    HeaderState header;
    bool hasMainClips = false;
    bool hasMediaItems = false;
    bool hasSecondVideo = false;
    bool hasMainAudio = false;   // stream 1
    bool hasSecondAudio = false; // stream 7
    bool hasAudioTrack = false;  // stream 2
    bool hasExtraAudio = false;  // stream 12

    bool Shown(SwitchablePane pane) const { return paneShown[static_cast<size_t>(pane)]; }
};

struct LinkState {
    int linkId;
    bool enabled;
    bool operator==(const LinkState&) const = default;
};

std::vector<LinkState> CommandLinkStates(const LinkInputs& in);
// Whether none of the panes that work on the timeline is shown (the library or
// nothing at all is): the frame's own bars may then be switched.
bool HasPaneWindows(const LinkInputs& in);
