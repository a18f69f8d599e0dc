/*
 * Encodes a list of source files to ASF outputs with Windows Media video and sound, in one pass or
 * two. Configure pairs sources with outputs and settles which streams are on; Run then takes the
 * pairs in order and hands each to EncodePass. Unlike an abort, a failed file does not end the
 * run: its text is added to m_failure and the next pair follows.
 */
#include "production/encoding/EncoderDllJob.h"

#include "production/encoding/IntermediateReencoder.h"
#include "production/session/ProductionFiles.h"

extern "C" {
#include <libavcodec/avcodec.h>
}

namespace {

const char* const kVideoEncoder = "wmv2";
const char* const kAudioEncoder = "wmav2";

// Selections 0 to 3 pick their entry; anything else, such as -1 or 4, takes the last one.
int64_t ProfileRate(const std::array<int64_t, 4>& profiles, int selection)
{
    return selection >= 0 && selection < static_cast<int>(profiles.size()) ? profiles[static_cast<size_t>(selection)]
                                                                          : profiles.back();
}

} // namespace

bool EncoderDllJob::Configure(const std::vector<wxString>& sources, const std::vector<wxString>& outputs,
                              int audioSelection, int videoSelection, bool audioOnly, bool videoOnly)
{
    m_sources = sources;
    m_outputs = outputs;
    audioOn = videoOn = true;
    // Either flag overrides the selections. Both together switch both streams off, which the check
    // below rejects.
    if (audioOnly || videoOnly) {
        audioOn = !videoOnly;
        videoOn = !audioOnly;
    } else {
        audioOn = audioSelection != kStreamOff;
        videoOn = videoSelection != kStreamOff;
    }
    // A flag can switch on a stream whose selection says off; it then uses profile 0.
    m_audioSelection = audioSelection == kStreamOff ? 0 : audioSelection;
    m_videoSelection = videoSelection == kStreamOff ? 0 : videoSelection;
    if (!audioOn && !videoOn)
        return false;
    return m_sources.size() == m_outputs.size();
}

int EncoderDllJob::ProgressFor(int percent, int pass) const
{
    // Each of two passes fills half of the file's share: pass 2 at 40 percent counts as 20 + 50 =
    // 70. For the second of two files this becomes 50 + 35 = 85.
    if (pass != 0)
        percent = percent / 2 + (pass == 2 ? 50 : 0);
    // At least 1, so that an empty list does not divide by zero.
    const int count = std::max<int>(1, static_cast<int>(m_sources.size()));
    return static_cast<int>(m_fileIndex) * 100 / count + percent / count;
}

bool EncoderDllJob::EncodersAvailable(wxString* missing)
{
    for (const char* name : {kVideoEncoder, kAudioEncoder})
        if (!avcodec_find_encoder_by_name(name)) {
            if (missing)
                *missing = wxString::Format("The encoder \"%s\" is not available in this FFmpeg.", name);
            return false;
        }
    return true;
}

HResult EncoderDllJob::EncodePass(const wxString& source, const wxString& output, int pass, std::string* stats,
                                  wxString* error)
{
    EncoderSettings settings;
    settings.container = "asf";
    if (videoOn) {
        settings.videoCodec = kVideoEncoder;
        settings.videoBitRate = ProfileRate(kVideoProfiles, m_videoSelection);
        settings.videoPass = pass;
        settings.passStats = stats;
    }
    // The first pass measures the pictures only and writes nothing.
    settings.withAudio = audioOn && pass != 1;
    settings.audioCodec = kAudioEncoder;
    settings.audioBitRate = ProfileRate(kAudioProfiles, m_audioSelection);
    ReencodeCallbacks callbacks;
    callbacks.stopped = stopped;
    callbacks.progress = [this, pass](int percent) {
        if (progress)
            progress(ProgressFor(percent, pass));
    };
    // The product of this pass is the text in stats, not a file, so there is nothing for
    // WriteBeside to put in place.
    if (pass == 1) {
        settings.container = "null";
        settings.path = output;
        return ReencodeIntermediate(source, wxString(), settings, callbacks, error);
    }
    return WriteBeside(output, [&](const wxString& temporary) {
        settings.path = temporary;
        return ReencodeIntermediate(source, wxString(), settings, callbacks, error);
    });
}

bool EncoderDllJob::Run()
{
    m_failure.clear();
    // Checked once before the first file, so a missing encoder is named in m_failure instead of
    // failing file by file.
    if (!EncodersAvailable(&m_failure))
        return false;
    bool allWritten = !m_sources.empty();
    // Two passes serve the picture's bit rate; a job with sound alone runs as the single pass 0.
    const bool passes = twoPass && videoOn;
    // Configure keeps lists of unequal length even when it returns false, so both bound the loop.
    for (m_fileIndex = 0; m_fileIndex < m_sources.size() && m_fileIndex < m_outputs.size(); ++m_fileIndex) {
        const wxString& source = m_sources[m_fileIndex];
        const wxString& output = m_outputs[m_fileIndex];
        wxString error;
        // Fresh for each file and shared by its two passes: the second relies on what the first
        // measured for the same source.
        std::string stats;
        HResult result = EncodePass(source, output, passes ? 1 : 0, &stats, &error);
        if (passes && Succeeded(result))
            result = EncodePass(source, output, 2, &stats, &error);
        if (Failed(result)) {
            allWritten = false;
            // An abort returns at once, adding no failure text and not reporting 100 percent;
            // files already written stay.
            if (result == E_ABORT)
                return false;
            m_failure += (m_failure.empty() ? "" : "\n") + error;
        }
    }
    if (progress)
        progress(100);
    return allWritten;
}
