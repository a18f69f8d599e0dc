#pragma once
// What the storyboard strip keeps of each cell: the clip's media file, the name shown
// under it and its thumbnail once made; and the transition placed in a transition
// cell with its picture. The pictures are shared: one transition picture serves every
// cell of its type.
#include <cstdint>
#include <memory>

#include <wx/string.h>

class WxThumbnailPicture;

struct StripItemRecord {
    wxString path;
    wxString label;
    int32_t timeMs = 0; // where in the media the thumbnail is taken
    std::shared_ptr<const WxThumbnailPicture> image;
    bool requested = false; // the thumbnail was asked for (when the cell first showed)
};

struct StripGapRecord {
    wxString typeName;
    wxString label; // the picture file of the type, the key of its picture request
    std::shared_ptr<const WxThumbnailPicture> image;
};
