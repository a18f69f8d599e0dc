#pragma once
// A picture file made into an overlay object that shows it over the video.
#include <memory>

#include <wx/string.h>

class OverlayObject;

// An object with one keyframe holding the picture's pixels, named after the file,
// without owner or length yet. Null when the file is no readable picture.
std::unique_ptr<OverlayObject> MakePictureObject(const wxString& path);
