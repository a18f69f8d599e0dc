#pragma once
// The preview's layout values the main window keeps between runs: the canvas's
// floating rectangle, docked state and width, and the same for the preview pane with
// whether it is shown and which of its preset sizes it has. The second video shows
// either in the preview pane or in the media library's strip; paneShown tells whether
// the chosen one is shown.
#include <wx/string.h>

#include "playback/preview/FloatingPlace.h"

class ProfileStore;

struct PreviewBarLayout {
    StoredFloatRect floating;
    int docked = 1;
    int dockedWidth = -1; // -1: none stored
    bool operator==(const PreviewBarLayout&) const = default;
};

struct PreviewLayout {
    PreviewBarLayout canvas;
    PreviewBarLayout pane;
    int paneShown = 0;
    int previewSizeIndex = 0; // 0, 1 or 2
    int secondVideoInLibrary = 0;

    void Load(const ProfileStore& profile, const wxString& section);
    void Save(ProfileStore& profile, const wxString& section) const;
    bool operator==(const PreviewLayout&) const = default;
};
