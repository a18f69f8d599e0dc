#pragma once
// The screen-codec back end (output type 6): re-compresses each rendered AVI file with
// our lossless screen codec ("rkvd", the ZMBV bitstream), codes its sound as MP3 at
// the bit rate chosen for it (PCM as rendered when none is), writes the file mark
// into the main header, and puts the result in the source's place with one rename
// (the source is never deleted first). Key frames come every key-frame spacing
// seconds.
//
// Threads: set up on the session's thread, run on the batch thread.
#include <functional>
#include <vector>

#include <wx/string.h>

class ScreenCodecSettings;

class AviRecompressJob {
public:
    // False for an empty list.
    bool SetFiles(const std::vector<wxString>& files, const ScreenCodecSettings& settings);
    // Re-compresses every file in order; the first failure ends the run (the files
    // before it stay replaced). True when all were replaced.
    bool Run();
    // Key-frame distance in frames for a spacing in seconds at rate/scale (at least 1).
    static int KeyFrameEvery(uint32_t spacingSeconds, uint32_t rate, uint32_t scale);

    std::function<bool()> stopped;
    std::function<void(int percent)> progress;
    const wxString& FailureText() const { return m_failure; }

private:
    bool RecompressFile(const wxString& file);

    std::vector<wxString> m_files;
    uint32_t m_markValue = 0;
    uint32_t m_keyFrameSpacing = 0;
    int64_t m_soundBitRate = 0; // bits per second; 0 keeps the rendered PCM
    size_t m_fileIndex = 0;
    wxString m_failure;
};
