#pragma once
// Names the sub-record being edited: its element, its place in the element's list
// and whether it was made for this edit (then it joins the element only when applied).
struct EditorSelection {
    int elementId = -1;
    int subRecordIndex = -1;
    bool isNew = false;
};
