#pragma once
// One tracking tool tip for every element and row of the timeline editor: it shows
// the text of one owner at a time, follows the pointer and stays on the screen.
// Owners attach once and release once; the last release destroys the tip window.
// User-interface thread only.
#include "ui/timeline/core/layout/TooltipPlacement.h"

#include <wx/gdicmn.h>
#include <wx/string.h>

class SharedTooltip {
public:
    static void Attach();
    static void Release();
    // Nothing for an empty text.
    static void Show(const wxString& text, const void* owner);
    static void MoveTo(const TooltipAnchor& anchor, wxPoint screenPoint);
    // Hides the tip when owner is the one it shows for.
    static void Hide(const void* owner);
    static bool IsShownFor(const void* owner);
    static wxString GetText();
};
