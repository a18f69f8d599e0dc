#pragma once
// Which pictures a clip of a video track shows and which delivered picture belongs to
// which clip. A clip shows its first frame and a picture at every mark inside it;
// pictures it already has stay, so only missing ones are asked for.
#include "ui/timeline/core/elements/ClipElements.h"

#include <cstdint>
#include <vector>

namespace clip_thumbnails {

// The file the element's pictures come from.
wxString MediaPath(const ItemElement& element);
// Where in its media the clip's first shown frame lies.
int64_t MediaStart(const ItemElement& element);
// Drops the clip's pictures that no mark inside it wants any more and answers the
// positions (whole milliseconds of media time) still to ask for: the first frame
// first, then the marks no picture covers yet.
std::vector<int32_t> PlanRequests(ThumbnailClipElement& clip);
// Whether element takes a picture made of path at positionMs for reference. A
// transition takes any picture of its file; a clip one asked for its item's
// reference or made at its own source start.
bool TakesPicture(const TrackElement& element, const wxString& path, int reference, int32_t positionMs);

} // namespace clip_thumbnails
