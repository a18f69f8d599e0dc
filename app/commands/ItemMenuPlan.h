#pragma once
// Which menu a right click on a timeline item opens and which of its commands are
// disabled, from the item's kind and what the model knows of it.
#include <vector>

#include "app/commands/LinkedStreams.h"

struct ItemMenuFacts {
    bool itemIsRecording = false;  // a numbered recording's clip
    bool itemIsTransition = false; // the item at a junction is a transition
    bool markerExists = false;     // the reported marker index names a marker
    bool objectExists = false;     // the reported item names an overlay object
    bool entryExists = false;      // the reported task entry exists
    bool annotationPaneShown = false;
    bool emptyLaneExists = false;  // the timeline has an object lane it may remove
    int captionCount = 0;
    HeaderState header;
};

struct ItemMenuPlan {
    int menuId = 0;              // 0: no menu
    int subject = -1;            // the item id, marker index or caption index chosen commands work on
    std::vector<int> disabled;   // command ids shown grey
    bool operator==(const ItemMenuPlan&) const = default;
};

// kind as the timeline reports it; item its id (-1 for none); extra the junction
// flag of a clip, the marker, task entry or caption index.
ItemMenuPlan PlanItemMenu(int kind, int item, int extra, const ItemMenuFacts& facts);
