// The Options menu's toggles and the media library's target and command rules, as
// tables.
#include <gtest/gtest.h>

#include "app/commands/LibraryCommandRules.h"
#include "app/commands/LibraryKindRules.h"
#include "app/commands/SettingsToggles.h"
#include "document/settings/GeneralSettings.h"

namespace {

using namespace SettingsCommand;

// Each row passes one set of inputs to GetToggleState and compares the whole result, so a command
// that is rightly greyed but wrongly ticked still fails.
TEST(SettingsTogglesTest, TicksAndEnablesFollowTheSettings)
{
    // Starts from default inputs and applies one change, so a case differs from the plain state
    // only in what its lambda sets. The defaults count as having settings and a canvas; a case
    // that needs either missing must clear it.
    const auto with = [](auto change) {
        ToggleInputs in;
        change(in);
        return in;
    };
    const ToggleInputs plain;
    // The word's index is the command's distance from Word1: Word1 + 2 reads words[2]. The same
    // inputs also serve the Word1 row, where words[0] is still 0 and the tick must stay off.
    const ToggleInputs word3 = with([](ToggleInputs& in) { in.words[2] = 1; });
    const ToggleInputs noSettings = with([](ToggleInputs& in) {
        in.hasSettings = false;
        // Set on purpose: with the word at 1, the missing tick can only come from the missing
        // settings.
        in.words[0] = 1;
    });
    const ToggleInputs threeState2 = with([](ToggleInputs& in) { in.threeState = 2; });
    const ToggleInputs fit = with([](ToggleInputs& in) { in.fitToWindow = true; });
    const ToggleInputs noCanvas = with([](ToggleInputs& in) {
        in.hasCanvas = false;
        // As above, the state is on, so the expected missing tick shows that the absent canvas
        // overrides it.
        in.fitToWindow = true;
    });
    // Unlike missing settings or a missing canvas, the overlay editor only greys the command:
    // display stays 1 and its tick is kept, giving {false, true}.
    const ToggleInputs displayWhileEditing = with([](ToggleInputs& in) {
        in.display = 1;
        in.overlayEditorShown = true;
    });
    const struct {
        const char* name;
        int command;
        const ToggleInputs& in;
        // In the rows the first value is whether the command is enabled, the second whether it is
        // ticked.
        ToggleState expected;
    } cases[] = {
        {"word 3 set", Word1 + 2, word3, {true, true}},
        {"word 1 clear", Word1, word3, {true, false}},
        {"words without settings", Word1, noSettings, {false, false}},
        {"three-state 0 by default", ThreeStateZero, plain, {true, true}},
        {"three-state 1 while 2", ThreeStateOne, threeState2, {true, false}},
        {"three-state 2", ThreeStateTwo, threeState2, {true, true}},
        {"fit to window", FitToWindow, fit, {true, true}},
        {"fit to window without a canvas", FitToWindow, noCanvas, {false, false}},
        {"display while the overlay editor is shown", Display, displayWhileEditing, {false, true}},
        {"display", Display, plain, {true, false}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GetToggleState(c.command, c.in), c.expected) << c.name;
}

// Works on one settings object throughout, so each step builds on the one before; ReadToggleWords
// takes the snapshots that are compared.
TEST(SettingsTogglesTest, CommandsFlipTheirWordAndOnlyIt)
{
    GeneralSettings settings;
    ToggleInputs before;
    ReadToggleWords(settings, &before);
    ASSERT_TRUE(ApplySettingsToggle(Word1 + 3, settings));
    ToggleInputs after;
    ReadToggleWords(settings, &after);
    // The expected words are derived from the first snapshot, so the test holds whatever the
    // word's default is. Comparing the full array also catches a command that changes a
    // neighbouring word.
    std::array<int, 5> flipped = before.words;
    flipped[3] = flipped[3] ? 0 : 1;
    EXPECT_EQ(after.words, flipped);
    ASSERT_TRUE(ApplySettingsToggle(Word1 + 3, settings));
    ReadToggleWords(settings, &after);
    EXPECT_EQ(after.words, before.words) << "a second flip turns it back";

    // The three-state command stores its own value, 2, while Display flips from its default of 0
    // to 1.
    ASSERT_TRUE(ApplySettingsToggle(ThreeStateTwo, settings));
    ASSERT_TRUE(ApplySettingsToggle(Display, settings));
    ReadToggleWords(settings, &after);
    EXPECT_EQ(after.threeState, 2);
    EXPECT_EQ(after.display, 1);
    EXPECT_FALSE(ApplySettingsToggle(FitToWindow, settings)) << "the canvas keeps that state";
}

// The baseline selection is one file with nothing standing in its way, so a refused row shows the
// effect of its kind or of its single change. Closing a group is done by index: 0 stops the main
// track, 5 the extra audio.
TEST(LibraryKindRulesTest, TargetsByKindGroupAndLink)
{
    const auto with = [](int kind, auto change) {
        // The header keeps its defaults here; a row that needs a closed group or a linked pair
        // sets that itself.
        LibrarySelection selection;
        selection.selectedCount = 1;
        selection.mediaKind = kind;
        selection.acceptsAudio = true;
        selection.hasMainClips = true;
        change(selection);
        return selection;
    };
    // For rows where the kind alone decides.
    const auto same = [](LibrarySelection&) {};
    const struct {
        const char* name;
        LibraryTarget target;
        LibrarySelection selection;
        bool enabled;
    } cases[] = {
        {"picture to the main track", LibraryTarget::MainTrack, with(2, same), true},
        {"audio to the main track", LibraryTarget::MainTrack, with(5, same), false},
        {"own recording", LibraryTarget::MainTrack, with(1, same), false},
        {"two files", LibraryTarget::MainTrack, with(4, [](LibrarySelection& s) { s.selectedCount = 2; }), false},
        {"main track closed", LibraryTarget::MainTrack,
         with(4, [](LibrarySelection& s) { s.header.groupOpen[0] = false; }), false},
        {"video's sound to the main audio", LibraryTarget::MainAudio, with(4, same), true},
        {"main audio while linked", LibraryTarget::MainAudio,
         with(5, [](LibrarySelection& s) { s.header.mainPairLinked = true; }), false},
        {"audio the media layer refuses", LibraryTarget::AudioTrack,
         with(5, [](LibrarySelection& s) { s.acceptsAudio = false; }), false},
        {"audio track", LibraryTarget::AudioTrack, with(5, same), true},
        {"second video without main clips", LibraryTarget::SecondVideo,
         with(3, [](LibrarySelection& s) { s.hasMainClips = false; }), false},
        {"second video", LibraryTarget::SecondVideo, with(3, same), true},
        {"second audio while its pair is linked", LibraryTarget::SecondAudio,
         with(5, [](LibrarySelection& s) { s.header.secondPairLinked = true; }), false},
        {"extra audio with its group closed", LibraryTarget::ExtraAudio,
         with(5, [](LibrarySelection& s) { s.header.groupOpen[5] = false; }), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CanAddLibraryFilesAs(c.target, c.selection), c.enabled) << c.name;
}

TEST(LibraryCommandRulesTest, CommandsFollowTheLibrarysSelectionFocusAndView)
{
    // The baseline is a shown, focused library with one picture selected (kind 2) that the open
    // groups accept. Each change then removes or alters one condition.
    const auto with = [](auto change) {
        LibraryPaneState state;
        state.shown = true;
        state.focused = true;
        state.selectedCount = 1;
        state.selectedKind = 2;
        state.selectionSuitsOpenGroups = true;
        change(state);
        return state;
    };
    const LibraryPaneState ready = with([](LibraryPaneState&) {});
    const struct {
        const char* name;
        LibraryCommand command;
        LibraryPaneState state;
        // For adding, the second value follows the view: 255 with the timeline, 256 with the
        // storyboard, and it stays 255 when the command is refused. Rows that give only the first
        // value leave the second at its default.
        LibraryCommandState expected;
    } cases[] = {
        {"add to the timeline", LibraryCommand::AddToTimeline, ready, {true, 255}},
        {"add to the storyboard", LibraryCommand::AddToTimeline,
         with([](LibraryPaneState& s) { s.timelineViewShown = false; }), {true, 256}},
        {"add with nothing selected", LibraryCommand::AddToTimeline, with([](LibraryPaneState& s) { s.selectedCount = 0; }),
         {false, 255}},
        {"add while another pane shows", LibraryCommand::AddToTimeline, with([](LibraryPaneState& s) { s.shown = false; }),
         {false, 255}},
        {"add what the open groups refuse", LibraryCommand::AddToTimeline,
         with([](LibraryPaneState& s) { s.selectionSuitsOpenGroups = false; }), {false, 255}},
        {"add without a docked timeline", LibraryCommand::AddToTimeline, with([](LibraryPaneState& s) {
             // The same refusal as in the row before, which disabled the command. Without a dock
             // it no longer counts, so the command is enabled again.
             s.selectionSuitsOpenGroups = false;
             s.dockExists = false;
         }), {true, 255}},
        {"single image", LibraryCommand::PlaceSingleImage, ready, {true}},
        {"single image of a video", LibraryCommand::PlaceSingleImage, with([](LibraryPaneState& s) { s.selectedKind = 4; }),
         {false}},
        {"single image of two files", LibraryCommand::PlaceSingleImage,
         with([](LibraryPaneState& s) { s.selectedCount = 2; }), {false}},
        {"edit two files", LibraryCommand::Edit, with([](LibraryPaneState& s) { s.selectedCount = 2; }), {true}},
        {"edit without the focus", LibraryCommand::Edit, with([](LibraryPaneState& s) { s.focused = false; }), {false}},
        {"rename two files", LibraryCommand::Rename, with([](LibraryPaneState& s) { s.selectedCount = 2; }), {false}},
        {"library only while shown", LibraryCommand::LibraryOnly, ready, {true}},
        {"library only while hidden", LibraryCommand::LibraryOnly, with([](LibraryPaneState& s) { s.shown = false; }),
         {false}},
    };
    // EXPECT_EQ lets the loop go on after a mismatch, so one run reports every failing row by its
    // name.
    for (const auto& c : cases)
        EXPECT_EQ(GetLibraryCommandState(c.command, c.state), c.expected) << c.name;
}

} // namespace
