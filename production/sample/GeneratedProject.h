#pragma once
// A project described in code and written as a project file: clips of the main and
// second video (with their picture-in-picture place), cross-fades and captions. The
// sample project and the benchmarks are made with it.
#include <cstdint>
#include <vector>

#include <wx/string.h>

#include "platform/base/PixelRect.h"

struct GeneratedClip {
    int stream = 0; // main video (0) or second video (6)
    int64_t start = 0, end = 0;
    wxString path;
    int width = 0, height = 0;
    bool withSound = false; // 44.1 kHz stereo
    PixelRect inset;        // second video: where it is shown
    float opacity = 1.0f;   // second video: how much of it is seen (0 to 1)
    bool soundOfClipBefore = false; // linked to the clip written just before it, moving with it
    int64_t mediaIn = 0;     // where in its file the clip starts
    int64_t mediaLength = 0; // of its file; 0: as far as the clip plays
};

struct GeneratedCaption {
    int64_t time = 0;
    wxString text;
};

struct GeneratedProject {
    double frameRate = 30.0;
    std::vector<GeneratedClip> clips;
    std::vector<std::pair<int64_t, int64_t>> crossFades; // start, end
    int transitionType = 1; // of the transitions in crossFades (TransitionType: 1 cross-fade)
    std::vector<GeneratedCaption> captions;
    bool sizeConfirmed = false; // opened, the project does not ask for its dimensions
};

// Adds the clip with its sound as the editor places a video with sound: the video item
// and an item of the same file on the audio stream that follows that video (the video
// item alone plays no sound).
void AddClipWithSound(GeneratedProject& project, const GeneratedClip& clip);

// Writes the project to path. False, with the reason in error, when it could not be.
bool WriteGeneratedProject(const GeneratedProject& project, const wxString& path, wxString* error);
