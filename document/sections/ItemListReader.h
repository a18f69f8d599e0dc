#pragma once
// Reads the item list, segment list, transition-type and legacy object sections of a
// project file into a model. Every reader checks what it takes from the file: an item
// id that is negative, repeated or far out of range, or a stream the timeline does not
// have, refuses the list with a message instead of touching another item.
#include "platform/base/HResult.h"

#include <wx/string.h>

class MarkupDocument;
class TimelineModel;
struct MediaSearchLists;

class ItemListReader {
public:
    // Replaces every item of model by the items of section. On E_FAIL, error says why.
    static HResult LoadItemList(TimelineModel& model, const MarkupDocument& section, wxString* error);
    // Replaces every item's segments. Media segments whose file is gone are looked for
    // in lists' folders and, when interactive, the user is asked; E_FAIL for an element
    // without its leading values.
    static HResult LoadItemSegments(TimelineModel& model, const MarkupDocument& section, bool interactive,
                                    MediaSearchLists& lists);
    // Highlights of the object section of earlier project files; needs the renderer.
    static int LoadLegacyOverlayObjects(TimelineModel& model, const MarkupDocument& section);
    static int LoadTransitionTypes(TimelineModel& model, const MarkupDocument& section);
    // True for the streams an item may be on.
    static bool IsKnownStream(int stream);
};
