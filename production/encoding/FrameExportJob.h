#pragma once
// The animated GIF back end (output type 5): reads each rendered file's frames, keeps
// of every frame only the rectangle that changed since the last kept frame (unchanged
// pixels inside it become transparent), gives each kept frame the time until the next
// change as its delay, chooses the colour depth from the number of colours used, maps
// all frames onto one palette and writes a GIF that loops without end. A video whose
// pictures never change gives a single frame lasting the whole duration.
//
// Threads: set up on the session's thread, run on the batch thread.
#include <functional>
#include <vector>

#include <wx/string.h>

#include "platform/base/HResult.h"

class FrameExportJob {
public:
    // Whether the lists have the same length.
    bool SetFiles(const std::vector<wxString>& sources, const std::vector<wxString>& outputs);
    // Exports every file in order while they succeed; true when all were written.
    bool Run();

    std::function<bool()> stopped;
    std::function<void(int percent)> progress;
    std::function<void(const wxString& text)> detail;
    const wxString& FailureText() const { return m_failure; }

private:
    HResult ExportFile(const wxString& source, const wxString& output);

    std::vector<wxString> m_sources, m_outputs;
    size_t m_fileIndex = 0;
    wxString m_failure;
};
