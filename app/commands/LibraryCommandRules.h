#pragma once
// Whether the media library's commands on the main window may run, and the text
// of the one that adds the selected files to the timeline, as pure functions of
// what the library pane reports.

enum class LibraryCommand {
    AddToTimeline,    // the selected files onto the timeline or the storyboard
    PlaceSingleImage, // the one selected catalogued recording at the selection
    Edit,             // the library's edit commands on its selection
    Rename,           // the one selected entry
    LibraryOnly,      // commands that need the library on show
};

struct LibraryPaneState {
    bool shown = false;   // the library is the switchable pane on show
    bool focused = false; // the library's list holds the focus
    int selectedCount = 0;
    int selectedKind = 0; // media kind of the one selected file
    bool dockExists = true;
    // While the timeline is docked: the selection suits the open header groups.
    bool selectionSuitsOpenGroups = false;
    bool timelineViewShown = true;
};

struct LibraryCommandState {
    bool enabled = false;
    int textId = 0; // for AddToTimeline: the timeline or the storyboard text; else 0
    bool operator==(const LibraryCommandState&) const = default;
};

LibraryCommandState GetLibraryCommandState(LibraryCommand command, const LibraryPaneState& library);
