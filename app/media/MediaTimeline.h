#pragma once
// The private timeline of a file opened from outside the window for production: a
// screen recording gives its main video (with its sound), its second video (with its
// sound) or its separate sound file, its markers and, when its last marker lies before
// the end of the screen video, the end cut one frame before that marker; any other
// media file gives its video and sound.
#include <cstdint>
#include <vector>

#include <wx/string.h>

class ProjectDocument;
class TimelineModel;

struct MediaTimelineContent {
    bool hasContent = false;
    std::vector<wxString> mediaFiles; // the recording's title, when it has one
    wxString mainPart;                // the screen video (or the file itself)
    bool hasSecondPart = false;
};

// Fills the (empty) model from path; false when nothing could be placed.
bool BuildMediaTimeline(TimelineModel& model, const wxString& path, MediaTimelineContent* content);

// Whether path names a project file, which is produced as it was saved.
bool IsProjectFile(const wxString& path);
// Opens the project file at path into document (the frame's settings untouched);
// false when it could not be read or holds nothing to produce.
bool LoadProjectTimeline(ProjectDocument& document, const wxString& path, MediaTimelineContent* content);

// The video of path on videoStream from start and, when it has sound, that on
// soundStream; the video item's id, or -1.
int PlaceVideoWithSound(TimelineModel& model, const wxString& path, int videoStream, int soundStream, bool* sound,
                        int64_t start = 0);

// Where a recording's screen video ends: one frame (at frameRate, taken as at least 1)
// before its last marker. -1 when nothing is to be cut: the mark does not lie above 0
// or the video does not reach beyond it.
int64_t RecordingEndMark(int64_t lastMarkerMs, double frameRate, int64_t mediaDuration);
