/*
 * Lists the transition types and converts between a type's name and its index. The position of a
 * row is the index that FindTransitionType returns and the two getters take. The last row holds
 * the end name, and lookups stop before it because they are bounded by TransitionTypeCount.
 */
#include "model/items/TransitionTypeTable.h"

// Inserting or moving a row shifts the index of other types, so an index stored earlier would name
// a different one. TransitionTypeCount has to change with the number of rows.
const TransitionTypeRow TransitionTypeTable[TransitionTypeCount + 1] = {
    {"Fade", "Fade through black", "transitions/fade.png", 0, 0},
    {"CrossFade", "Cross-fade", "transitions/cross-fade.png", 0, 0},
    {"WipeLeft", "Wipe left", "transitions/wipe-left.png", 0, 0},
    {"WipeRight", "Wipe right", "transitions/wipe-right.png", 0, 0},
    {"WipeUp", "Wipe up", "transitions/wipe-up.png", 0, 0},
    {"WipeDown", "Wipe down", "transitions/wipe-down.png", 0, 0},
    {"BarnDoorHorizontal", "Barn door, horizontal", "transitions/barn-door-horizontal.png", 0, 0},
    {"BarnDoorVertical", "Barn door, vertical", "transitions/barn-door-vertical.png", 0, 0},
    {"IrisBox", "Iris, box", "transitions/iris-box.png", 0, 0},
    {"IrisCircle", "Iris, circle", "transitions/iris-circle.png", 0, 0},
    {"IrisDiamond", "Iris, diamond", "transitions/iris-diamond.png", 0, 0},
    {"IrisCross", "Iris, cross", "transitions/iris-cross.png", 0, 0},
    {"ClockWipe", "Clock wipe", "transitions/clock-wipe.png", 0, 0},
    {"BlindsHorizontal", "Blinds, horizontal", "transitions/blinds-horizontal.png", 0, 0},
    {"BlindsVertical", "Blinds, vertical", "transitions/blinds-vertical.png", 0, 0},
    {"Checkerboard", "Checkerboard", "transitions/checkerboard.png", 0, 0},
    {"SlideLeft", "Slide left", "transitions/slide-left.png", 0, 0},
    {"SlideRight", "Slide right", "transitions/slide-right.png", 0, 0},
    {"SlideUp", "Slide up", "transitions/slide-up.png", 0, 0},
    {"SlideDown", "Slide down", "transitions/slide-down.png", 0, 0},
    {"PushLeft", "Push left", "transitions/push-left.png", 0, 0},
    {"PushRight", "Push right", "transitions/push-right.png", 0, 0},
    {"PushUp", "Push up", "transitions/push-up.png", 0, 0},
    {"PushDown", "Push down", "transitions/push-down.png", 0, 0},
    {"ZoomIn", "Zoom in", "transitions/zoom-in.png", 0, 0},
    {TransitionTableEndName, "", "", 0, 0},
};

// The match is exact and covers only the name column: "CrossFade" gives 1, while the display name
// "Cross-fade" gives -1.
int FindTransitionType(const wxString& name)
{
    if (name.empty())
        return -1;
    for (int index = 0; index < TransitionTypeCount; ++index)
        if (name == wxString::FromUTF8(TransitionTypeTable[index].name))
            return index;
    return -1;
}

// Because index is unsigned, the -1 of a failed FindTransitionType becomes a huge value, fails the
// range test and yields an empty string.
void GetTransitionTypeName(wxString* out, unsigned index)
{
    *out = index < TransitionTypeCount ? wxString::FromUTF8(TransitionTypeTable[index].name) : wxString();
}

void GetTransitionDisplayName(wxString* out, unsigned index)
{
    *out = index < TransitionTypeCount ? wxString::FromUTF8(TransitionTypeTable[index].displayName) : wxString();
}
