#pragma once
// One step of the whole-project undo history: the project tree with the view state
// of its moment and the text shown in the undo and redo lists.
#include "document/markup/MarkupDocument.h"

#include <cstdint>

struct UndoSnapshot {
    int64_t selectionStart = 0;
    int64_t selectionEnd = 0;
    int64_t visibleSpan = 0;
    int64_t scrollPosition = 0;
    MarkupDocument paneLayout;
    int activePane = 0;
    MarkupDocument projectTree;
    wxString description;
};
