#pragma once
// A video recording's picture and the sound recorded beside it, captured into two
// files by two capture threads, joined into one Matroska file: both streams are
// copied as they are, in the order of their times, so the sound stays in step with
// the picture it was recorded with.
#include <string>

#include <wx/string.h>

// Writes output from the picture of video and the sound of sound; false with error
// set when a file could not be read or written (the two sources stay as they are).
bool JoinSoundToVideo(const wxString& video, const wxString& sound, const wxString& output, std::string* error);
