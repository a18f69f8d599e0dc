#pragma once
// What holds the media library list's place until the list itself is made: a plain
// window with the list's background that paints the list's empty state.
// The list's scrolling window costs the main window's first paint more than anything
// else the library shows, and an empty library needs none of it.
#include <wx/window.h>

class MediaFileListStandIn : public wxWindow {
public:
    explicit MediaFileListStandIn(wxWindow* parent);
};
