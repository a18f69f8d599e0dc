#pragma once
// The project's lists for media that moved: each old path with the file that replaced
// it, and the folders in which missing media are looked for. Written with the same
// path mode as the item list, so that a project written for a package names its media
// by their names in the package.
#include <wx/string.h>

class MarkupDocument;
class MediaNameMap;
class TimelineModel;

namespace PathListSection {

// Writes the model's lists as one element. Without full paths an old path keeps only
// its file name, a replacement gets its name in the map (its file name without a map)
// and the folders, which mean nothing on another computer, are left out.
void Save(const TimelineModel& model, MarkupDocument& out, bool fullPaths, MediaNameMap* nameMap);
// Adds the stored lists to the model's (entries it knows already are skipped). False,
// with error saying which path, when a stored replacement or folder climbs out of the
// project's folder.
bool Load(TimelineModel& model, const MarkupDocument& element, const wxString& projectPath, wxString* error);

} // namespace PathListSection
