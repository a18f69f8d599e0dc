#pragma once
// Whether each editing command may run, as a pure function of what the frame knows
// of the project and its panes; menus and toolbars ask this on every update.
#include <cstdint>

#include "app/commands/LinkedStreams.h"

struct EditState {
    bool hasModel = false;
    int mainClipCount = 0;
    int libraryItemCount = 0;
    int captionCount = 0;
    int64_t selectionStart = 0; // ordered
    int64_t selectionEnd = 0;
    int currentItemId = -1;
    int currentItemStream = -1;
    bool clipAtPosition = false;
    int clipAnnotationCount = 0; // of the clip at the position
    bool hasObjectClipboard = false;
    bool overlayEditorShown = false;
    bool libraryShown = true;
    bool junctionAfterSelection = false;
    bool junctionBeforeSelection = false;
    bool emptyLaneExists = false; // the timeline has an object lane it may remove
    int selectedObject = -1;      // the overlay object selected on its lane; -1 for none
    HeaderState header;
};

// Unknown commands are enabled: they are not editing commands.
bool IsEditCommandEnabled(int command, const EditState& state);
