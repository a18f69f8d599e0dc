#pragma once
// The encoded-video back end (output type 3): re-encodes each rendered file into an
// ASF file with WMV 8 video and WMA 2 sound through libavformat. The stream switches
// and the bit-rate profiles follow the settings' encoder selections; index 4 turns a
// stream off. With twoPass each file's video is encoded twice: a first pass that only
// measures (its rate statistics kept in memory, no file written) and a second that
// spends the bit rate where the first found it needed. Every file is tried; the run
// fails when any of them failed, and a failed file's partial output is removed.
//
// Threads: set up on the session's thread, run on the batch thread.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <wx/string.h>

#include "platform/base/HResult.h"

class EncoderDllJob {
public:
    static constexpr int kStreamOff = 4;
    // Bit rates of the selections 0..3, in bits per second.
    static constexpr std::array<int64_t, 4> kVideoProfiles = {250'000, 500'000, 1'000'000, 2'000'000};
    static constexpr std::array<int64_t, 4> kAudioProfiles = {32'000, 64'000, 96'000, 128'000};

    // False when the lists differ in length or neither stream stays on. audioOnly and
    // videoOnly win over the selections.
    bool Configure(const std::vector<wxString>& sources, const std::vector<wxString>& outputs, int audioSelection,
                   int videoSelection, bool audioOnly, bool videoOnly);
    // Progress for the whole run from the current file's percent in pass 0 (one
    // pass), 1 or 2: two passes share the file's part half and half.
    int ProgressFor(int percent, int pass) const;
    // Encodes every file; true when all were written.
    bool Run();

    std::function<bool()> stopped;
    std::function<void(int percent)> progress;
    bool audioOn = true, videoOn = true;
    bool twoPass = false;
    const wxString& FailureText() const { return m_failure; }
    // Whether the encoders this job needs are in the FFmpeg libraries we run with.
    static bool EncodersAvailable(wxString* missing);

private:
    // Encodes source into output in pass 0, 1 or 2; stats carries the rate statistics
    // from pass 1 to pass 2.
    HResult EncodePass(const wxString& source, const wxString& output, int pass, std::string* stats,
                       wxString* error);

    std::vector<wxString> m_sources, m_outputs;
    int m_audioSelection = 0, m_videoSelection = 0;
    size_t m_fileIndex = 0;
    wxString m_failure;
};
