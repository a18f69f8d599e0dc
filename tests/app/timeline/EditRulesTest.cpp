// The pure rules behind the editing commands: junction steps, enabled states of the
// commands, the command links and the item menus, as tables of cases.
#include <gtest/gtest.h>

#include "app/commands/CommandLinkStates.h"
#include "app/commands/CommandText.h"
#include "app/commands/EditCommandIds.h"
#include "app/commands/EditCommandStates.h"
#include "app/commands/ItemMenuPlan.h"
#include "model/items/StreamType.h"

namespace {

// The state the cases start from: three main clips, a selection from 10 to 20, a clip at the
// position and a junction on either side. A case then changes what it is about, so a different
// answer can be put down to that change.
EditState ProjectWithClips()
{
    EditState state;
    state.hasModel = true;
    state.mainClipCount = 3;
    state.selectionStart = 10;
    state.selectionEnd = 20;
    state.clipAtPosition = true;
    state.junctionAfterSelection = true;
    state.junctionBeforeSelection = true;
    return state;
}

// Asks for the enabled state of single commands in states that differ from the common one by as
// little as possible. Where it can, a command is tried on both sides of its condition, so a rule
// that is always true or always false fails.
TEST(EditCommandStatesTest, CommandsFollowTheProjectState)
{
    using namespace EditCommand;
    // Works on a new copy each time, so that no change reaches another case.
    const auto with = [](auto change) {
        EditState state = ProjectWithClips();
        change(state);
        return state;
    };
    // Clears everything and not just hasModel, as there are no clips, selection or junctions
    // without a project.
    const EditState noModel = with([](EditState& s) { s = EditState{}; });
    // Start and end are both 10. Commands that need a range are off, but a split only needs a
    // point and stays on.
    const EditState pointSelection = with([](EditState& s) { s.selectionEnd = s.selectionStart; });
    const EditState otherPane = with([](EditState& s) { s.libraryShown = false; });
    const EditState overlayEditor = with([](EditState& s) { s.overlayEditorShown = true; });
    const EditState noClipAtPosition = with([](EditState& s) { s.clipAtPosition = false; });
    const EditState lastJunctionBehind = with([](EditState& s) { s.junctionAfterSelection = false; });
    // Makes item 4 the current one, on the given stream. The common state has no current item,
    // which is why DeleteCurrentItem is off there.
    const auto current = [&](int stream, bool mainLinked, bool secondLinked) {
        return with([=](EditState& s) {
            s.currentItemId = 4;
            s.currentItemStream = stream;
            s.header.mainPairLinked = mainLinked;
            s.header.secondPairLinked = secondLinked;
        });
    };
    // The sound of a linked pair cannot be deleted by itself. Each sound follows the flag of its
    // own pair: main audio is off with (true, false) and on with (false, true), and second audio
    // is off with (false, true), so mixing up the two flags would show. CloseGaps needs more than
    // one clip: off with 1, on with 3. An id that is not an edit command, 20100, is reported as
    // enabled even without a model.
    const struct {
        const char* name;
        int command;
        EditState state;
        bool enabled;
    } cases[] = {
        {"fade over a range", FadeIn, ProjectWithClips(), true},
        {"fade without a model", FadeOut, noModel, false},
        {"fade over a point", Silence, pointSelection, false},
        {"fade while another pane works", FadeIn, otherPane, false},
        {"split with clips", DeleteSelectionRange, pointSelection, true},
        {"split without a model", DeleteSelectionRange, noModel, false},
        {"speed at the position", ClipSpeedAtPosition, ProjectWithClips(), true},
        {"speed while the overlay editor is shown", ClipSpeedAtPosition, overlayEditor, false},
        {"length without a clip at the position", LengthAtPosition, noClipAtPosition, false},
        {"next junction", NextJunction, ProjectWithClips(), true},
        {"next junction past the last", ExtendToNextJunction, lastJunctionBehind, false},
        {"previous junction past the last", PreviousJunction, lastJunctionBehind, true},
        {"delete without a current item", DeleteCurrentItem, ProjectWithClips(), false},
        {"delete a main clip", DeleteCurrentItem, current(StreamMainVideo, true, true), true},
        {"delete an audio track item", DeleteCurrentItem, current(StreamExtraAudio, false, false), true},
        {"delete linked main audio", DeleteCurrentItem, current(StreamMainAudio, true, false), false},
        {"delete unlinked main audio", DeleteCurrentItem, current(StreamMainAudio, false, true), true},
        {"delete linked second audio", DeleteCurrentItem, current(StreamSecondAudio, false, true), false},
        {"delete a transition", DeleteCurrentItem, current(StreamTransition, false, false), false},
        {"delete all captions without captions", DeleteAllCaptions, ProjectWithClips(), false},
        {"marker at the position", AddMarker, ProjectWithClips(), true},
        {"insert time without a clip at the position", InsertTime, noClipAtPosition, false},
        {"clip annotations when the clip has none", DeleteClipAnnotations, ProjectWithClips(), false},
        {"clip annotations", DeleteClipAnnotations, with([](EditState& s) { s.clipAnnotationCount = 2; }), true},
        {"paste without an object copied", PasteObject, ProjectWithClips(), false},
        {"paste an object", PasteObject, with([](EditState& s) { s.hasObjectClipboard = true; }), true},
        {"close gaps of one clip", CloseGaps, with([](EditState& s) { s.mainClipCount = 1; }), false},
        {"close gaps", CloseGaps, ProjectWithClips(), true},
        {"duplicate a point", DuplicateSelection, pointSelection, false},
        {"add a lane", AddObjectLane, ProjectWithClips(), true},
        {"add a lane without a model", AddObjectLane, noModel, false},
        {"remove lanes when none is empty", RemoveEmptyObjectLanes, ProjectWithClips(), false},
        {"remove empty lanes", RemoveEmptyObjectLanes, with([](EditState& s) { s.emptyLaneExists = true; }), true},
        {"a command that is not an edit", 20100, noModel, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsEditCommandEnabled(c.command, c.state), c.enabled) << c.name;
}

// Looks up one link in the list made for these inputs. A link that is not in the list fails the
// test by itself; the false returned then could otherwise pass for a disabled link.
bool LinkEnabled(const LinkInputs& inputs, int link)
{
    for (const LinkState& state : CommandLinkStates(inputs)) {
        if (state.linkId == link)
            return state.enabled;
    }
    ADD_FAILURE() << "no link " << link;
    return false;
}

// Links depend on three things together: which panes are up, which groups of the header are open
// and what the project contains. Each set of inputs below changes one of these from a project with
// clips that shows only the clip bin.
TEST(CommandLinkStatesTest, LinksFollowPanesGroupsAndContent)
{
    const auto inputs = [](auto change) {
        LinkInputs in;
        in.paneShown[static_cast<size_t>(SwitchablePane::ClipBin)] = true;
        in.hasMainClips = true;
        in.hasMediaItems = true;
        change(in);
        return in;
    };
    const LinkInputs project = inputs([](LinkInputs&) {});
    // Without clips and media the overlays link 688 goes off, but the library link 691 stays on,
    // so that an empty project can still be filled.
    const LinkInputs empty = inputs([](LinkInputs& in) { in.hasMainClips = in.hasMediaItems = false; });
    const LinkInputs group0Closed = inputs([](LinkInputs& in) { in.header.groupOpen[0] = false; });
    const LinkInputs galleryShown = inputs([](LinkInputs& in) {
        in.paneShown[static_cast<size_t>(SwitchablePane::TransitionGallery)] = true;
    });
    const LinkInputs taskPanel = inputs([](LinkInputs& in) { in.taskPanelShown = true; });
    // Group 1, the audio's own, is closed. As the pair is linked, the audio goes by group 0
    // instead and link 1212 stays enabled.
    const LinkInputs linkedMainAudio = inputs([](LinkInputs& in) {
        in.hasMainAudio = true;
        in.header.mainPairLinked = true;
        in.header.groupOpen[1] = false;
    });
    // Same as above but for the link between the pair: now the audio goes by its own closed group
    // and 1212 is disabled.
    const LinkInputs unlinkedMainAudioClosed = inputs([](LinkInputs& in) {
        in.hasMainAudio = true;
        in.header.groupOpen[1] = false;
    });
    const LinkInputs secondVideo = inputs([](LinkInputs& in) { in.hasSecondVideo = true; });
    const struct {
        const char* name;
        const LinkInputs& in;
        int link;
        bool enabled;
    } cases[] = {
        {"transitions with clips", project, 687, true},
        {"transitions while the gallery is shown", galleryShown, 687, false},
        {"overlays with group 0 closed", group0Closed, 688, false},
        {"library link for an empty project", empty, 691, true},
        {"overlays for an empty project", empty, 688, false},
        {"task panel link while a task panel is shown", taskPanel, 745, false},
        {"item parameters: linked main audio follows group 0", linkedMainAudio, 1212, true},
        {"item parameters: unlinked main audio with group 1 closed", unlinkedMainAudioClosed, 1212, false},
        {"item list without second video", project, 1410, false},
        {"item list with second video", secondVideo, 1410, true},
        {"captions with clips", project, 1942, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LinkEnabled(c.in, c.link), c.enabled) << c.name;

    // Go by the cases and not by the name: true is expected while the clip bin is the only pane,
    // and false once the gallery or a task panel is shown.
    EXPECT_TRUE(HasPaneWindows(project)) << "only the library is shown";
    EXPECT_FALSE(HasPaneWindows(galleryShown));
    EXPECT_FALSE(HasPaneWindows(taskPanel));
}

// A plan is made of the menu to show, the id it works on and the commands to disable in it. The
// cases cover three outcomes for a kind: an item that exists, no item at all (-1), and an id that
// matches nothing.
TEST(ItemMenuPlanTest, MenusAndDisabledCommandsByKind)
{
    using namespace EditCommand;
    // Nothing is set here, so this stands for an ordinary clip and also for a project without
    // markers, objects, entries or captions. The other facts start the same way and add only what
    // their cases need.
    ItemMenuFacts plain;
    ItemMenuFacts recording;
    recording.itemIsRecording = true;
    ItemMenuFacts transition;
    transition.itemIsTransition = true;
    ItemMenuFacts linked;
    // Only the main pair is linked, so second audio can still be deleted with the same facts.
    linked.header.mainPairLinked = true;
    ItemMenuFacts marker;
    marker.markerExists = true;
    ItemMenuFacts captions;
    captions.captionCount = 2;
    ItemMenuFacts object;
    object.objectExists = true;
    object.emptyLaneExists = true;
    ItemMenuFacts objectWithFullLanes;
    objectWithFullLanes.objectExists = true;
    ItemMenuFacts entry;
    entry.entryExists = true;
    ItemMenuFacts annotationPane;
    annotationPane.annotationPaneShown = true;
    // With -1 the menu still comes up, but the commands that need an item are disabled. An id
    // without a match gives an empty plan instead. The plan's id is mostly item, but extra for
    // markers and task entries: marker (5, 2) gives 2 and task entry (2, 1) gives 1. For a clip an
    // extra of 1 means the junction, which brings the transition menu. With two captions an extra
    // of 1 is the last valid one, and 2 gives an empty plan.
    const struct {
        const char* name;
        int kind, item, extra;
        const ItemMenuFacts& facts;
        ItemMenuPlan expected;
    } cases[] = {
        {"clip", ItemKind::Clip, 7, 0, plain, {ItemMenu::Clip, 7, {}}},
        {"no clip", ItemKind::Clip, -1, 0, plain,
         {ItemMenu::Clip, -1, {DeleteItem, ClipSpeed, ItemLength, RecordingLength, EditRecordingRegion}}},
        {"recording", ItemKind::Clip, 7, 0, recording, {ItemMenu::RecordingClip, 7, {}}},
        {"junction with a transition", ItemKind::Clip, 9, 1, transition, {ItemMenu::Transition, 9, {}}},
        {"junction without one", ItemKind::Clip, 9, 1, plain, {ItemMenu::Transition, 9, {DeleteItem, TransitionDuration}}},
        {"audio track", ItemKind::ExtraAudioTrack, 3, 0, plain, {ItemMenu::AudioTrack, 3, {}}},
        {"linked main audio", ItemKind::MainAudio, 3, 0, linked, {ItemMenu::LinkedAudio, 3, {DeleteItem}}},
        {"second audio of an unlinked pair", ItemKind::SecondAudio, 3, 0, linked, {ItemMenu::LinkedAudio, 3, {}}},
        {"marker", ItemKind::Marker, 5, 2, marker, {ItemMenu::Marker, 2, {}}},
        {"unknown marker", ItemKind::Marker, 5, 2, plain, {}},
        {"no marker", ItemKind::Marker, -1, -1, plain, {ItemMenu::Marker, -1, {DeleteMarker, RenameMarker, GoToMarker}}},
        {"object", ItemKind::OverlayObject, 4, 0, object, {ItemMenu::OverlayObject, 4, {}}},
        {"object while every lane holds one", ItemKind::OverlayObject, 4, 0, objectWithFullLanes,
         {ItemMenu::OverlayObject, 4, {RemoveEmptyObjectLanes}}},
        {"unknown object", ItemKind::OverlayObject, 4, 0, plain, {}},
        {"no object", ItemKind::OverlayObject, -1, 0, plain,
         {ItemMenu::OverlayObject, -1, {CopyObject, DeleteObject, EditObject, ObjectToNewLane, RemoveEmptyObjectLanes}}},
        {"task entry", ItemKind::TaskEntry, 2, 1, entry, {ItemMenu::TaskEntry, 1, {}}},
        {"unknown task entry", ItemKind::TaskEntry, 2, 1, plain, {}},
        {"no task entry", ItemKind::TaskEntry, -1, -1, plain, {ItemMenu::TaskEntry, -1, {OpenTaskEntry}}},
        {"annotation", ItemKind::Annotation, 6, 0, plain, {ItemMenu::Annotation, 6, {AddAnnotation}}},
        {"no annotation", ItemKind::Annotation, -1, 0, plain,
         {ItemMenu::Annotation, -1, {DeleteAnnotation, SelectAnnotation}}},
        {"annotation while its pane is shown", ItemKind::Annotation, 6, 0, annotationPane, {}},
        {"time range", ItemKind::TimeRange, -1, 0, plain, {ItemMenu::TimeRange, -1, {}}},
        {"caption", ItemKind::Caption, 1, 1, captions, {ItemMenu::Caption, 1, {}}},
        {"caption past the last", ItemKind::Caption, 1, 2, captions, {}},
        {"a kind without a menu", StreamTransition, 1, 0, plain, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PlanItemMenu(c.kind, c.item, c.extra, c.facts), c.expected) << c.name;
}

// Each part is removed only when its flag asks for it, and a part that is not in the text leaves
// it unchanged.
TEST(CommandTextTest, DropsShortcutMnemonicAndTail)
{
    // With all three flags "Clip &speed...\tCtrl+P" loses everything from the tab on, then the
    // ampersand and the dots, and becomes "Clip speed". With the shortcut flag alone the ampersand
    // and the dots stay.
    const struct {
        const char* text;
        bool ampersand, shortcut, tail;
        const char* expected;
    } cases[] = {
        {"Clip &speed...\tCtrl+P", false, true, false, "Clip &speed..."},
        {"Clip &speed...\tCtrl+P", true, true, true, "Clip speed"},
        {"&Delete && go", true, false, false, "Delete && go"}, // only the first marker
        {"Plain", true, true, true, "Plain"},                  // markers not found
    };
    for (const auto& c : cases)
        EXPECT_EQ(TrimCommandText(wxString::FromUTF8(c.text), c.ampersand, c.shortcut, c.tail), c.expected) << c.text;
}

} // namespace
