#pragma once
// A video recording's picture and the sound recorded beside it, captured into two
// files by two capture threads, joined into one Matroska file: both streams are
// copied as they are, in the order of their times, so the sound stays in step with
// the picture it was recorded with.
#include <string>
#include <vector>

#include <wx/string.h>

extern "C" {
#include <libavutil/avutil.h>
}

// Writes output from the picture of video and the sound of sound; false with error
// set when a file could not be read or written (the two sources stay as they are).
bool JoinSoundToVideo(const wxString& video, const wxString& sound, const wxString& output, std::string* error);

// One file of a recording and the one stream taken from it.
struct RecordingPart {
    wxString path;
    AVMediaType type;
};
// How the parts end: whole files end at their end; a part whose writer was killed may
// be cut anywhere, and ends where it can no longer be read.
enum class PartEnds { Whole, MayBeCut };
// Writes output (of the muxer given: "matroska", "wav") from the streams of parts, in
// the order of their times; false with error set when a file could not be read or
// written, or when nothing of them could be read.
bool CopyRecordingParts(const std::vector<RecordingPart>& parts, const wxString& output, const char* muxer,
                        PartEnds ends, std::string* error);
