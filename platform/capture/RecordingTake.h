#pragma once
// A recording under way is noted beside its files in the recording folder, so that one
// cut off (the editor killed, the machine gone down) is found at the next start: the
// note names the recording's file, the sound recorded beside it, where it was to go in
// the project and the process recording it. A take that ends normally forgets its note.
// Notes are outside input when read: only plain names of files in the note's own folder
// are taken.
#include <cstdint>
#include <string>
#include <vector>

#include <wx/string.h>

struct RecordingTake {
    wxString file;     // the recording: a video (Matroska) or a sound (WAV)
    wxString sound;    // the sound recorded beside a video; empty for none
    int stream = -1;   // the project stream it was recorded for
    int64_t start = 0; // where in the project it began, in 100 ns
    wxString note;     // the note's own path; set by NoteRecordingTake and FindCutOffTakes
};

// Writes the note of a take that this process starts recording; false when it could
// not be written (the recording goes on without it).
bool NoteRecordingTake(RecordingTake& take);
// Removes the note of a take that ended normally.
void ForgetRecordingTake(const RecordingTake& take);
// The takes noted in folder whose process has ended without forgetting them.
std::vector<RecordingTake> FindCutOffTakes(const wxString& folder);
// Makes a whole file of a cut-off take in its folder, its sound joined to its picture;
// its path, or empty with error set when nothing of the take can be read.
wxString RepairCutOffTake(const RecordingTake& take, std::string* error);
// True when none of the take's files holds anything (missing or empty): nothing of it
// can ever be recovered.
bool IsCutOffTakeEmpty(const RecordingTake& take);
// Removes the take's files and its note.
void RemoveCutOffTake(const RecordingTake& take);
