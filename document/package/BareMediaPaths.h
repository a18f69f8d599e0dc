#pragma once
// A project unpacked from a package names its files by bare names (the package could
// not know where it would be opened). Once loaded, every item, media segment and
// recording record whose path is such a name is pointed at the file of that name in
// the project's folder. UI thread.
#include <wx/string.h>

class TimelineModel;

// Points bare names at the files in folder; a name without a file there stays as it
// is (the missing-media search handles it). Returns the number of paths changed.
int PointBareMediaPathsAt(TimelineModel& model, const wxString& folder);
