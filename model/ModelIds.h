#pragma once
// String ids of the timeline model.

enum ModelStringId : int {
    IDS_CHAPTER_UNTITLED = 190,     // title of a chapter whose point has none; %d: its position
    IDS_CHAPTER_START = 311,        // the chapter the list always has at time 0
    IDS_NO_CLIP_FOR_OBJECT = 937,   // an object was to be placed where no clip is
};
