#pragma once
// Re-encodes a rendered intermediate file into an output file with the container and
// codecs named: its pictures in order, its sound interleaved by time (from the file
// itself or from a separate sound file). A file whose pictures end before the count
// its stream announces is a failure, not a shorter output.
#include <functional>

#include <wx/string.h>

#include "production/encoding/MediaFileEncoder.h"

struct ReencodeCallbacks {
    std::function<bool()> stopped;            // polled every frame
    std::function<void(int percent)> progress; // at most every 500 ms, and at the end
};

// settings gives path, container and codecs; the picture size, rate and sound format
// are the source's. S_OK, E_ABORT when stopped, else E_FAIL with the reason in error.
// The output file is left as written; the caller removes a failed one.
HResult ReencodeIntermediate(const wxString& source, const wxString& audioPath, EncoderSettings settings,
                             const ReencodeCallbacks& callbacks, wxString* error);
