/*
 * Re-encodes a list of AVI files in place, one after another. SetFiles stores the list and the
 * choices taken from the settings, and Run then calls RecompressFile for each file until one
 * fails. Each file is probed for its frame rate, encoded to a temporary file, marked there and put
 * in the source's place. The stopped and progress callbacks must be set before Run if they are
 * wanted.
 */
#include "production/encoding/AviRecompressJob.h"

#include <algorithm>

#include "document/settings/ScreenCodecSettings.h"
#include "platform/avi/AviInfoList.h"
#include "platform/avi/FourCC.h"
#include "platform/avi/RiffFile.h"
#include "production/encoding/AviReader.h"
#include "production/encoding/EncoderChoice.h"
#include "production/encoding/EncoderDllJob.h"
#include "production/encoding/IntermediateReencoder.h"
#include "production/session/ProductionFiles.h"
#include "production/format/AviFileMark.h"

namespace {

// The entries of the INFO list of an AVI file as tags by their names; none when it has none.
std::vector<std::pair<std::string, std::string>> InfoTagsOf(const wxString& path)
{
    std::vector<std::pair<std::string, std::string>> tags;
    RiffFile file;
    if (Succeeded(file.Open(path, RiffFile::Access::Read)))
        for (const AviInfoEntry& entry : ReadAviInfoList(file))
            tags.emplace_back(FourCCText(entry.id), entry.value);
    return tags;
}

} // namespace

bool AviRecompressJob::SetFiles(const std::vector<wxString>& files, const ScreenCodecSettings& settings)
{
    m_files = files;
    m_markValue = settings.screenBitRate;
    m_keyFrameSpacing = settings.screenOption355;
    const uint32_t sound = settings.screenAudioChoice;
    // A choice beyond the profile table gives 0, which RecompressFile takes as PCM.
    m_soundBitRate = sound < EncoderDllJob::kAudioProfiles.size() ? EncoderDllJob::kAudioProfiles[sound] : 0;
    return !m_files.empty();
}

int AviRecompressJob::KeyFrameEvery(uint32_t spacingSeconds, uint32_t rate, uint32_t scale)
{
    if (scale == 0 || rate == 0)
        return 1; // no rate: every frame is a key frame
    // The product is formed in 64 bits because two 32-bit factors can overflow. 5 seconds at
    // 30000/1001 give 150000 / 1001 = 149 frames, rounded down; a spacing of 0 is raised to 1.
    const uint64_t frames = static_cast<uint64_t>(spacingSeconds) * rate / scale;
    return static_cast<int>(std::clamp<uint64_t>(frames, 1, INT32_MAX));
}

bool AviRecompressJob::RecompressFile(const wxString& file)
{
    AviReader probe;
    if (Failed(probe.Open(file))) {
        m_failure = probe.ErrorText();
        return false;
    }
    const AVRational rate = probe.FrameRate();
    // Closed before the encoding, so that this reader no longer holds the source when it is
    // replaced.
    probe.Close();

    EncoderSettings settings;
    settings.container = "avi";
    settings.videoCodec = EncoderForFourcc(FourCC("rkvd"));
    settings.keyFrameInterval = KeyFrameEvery(m_keyFrameSpacing, static_cast<uint32_t>(rate.num),
                                              static_cast<uint32_t>(rate.den));
    settings.withAudio = true;
    // The sound at the chosen bit rate; without a choice it stays as rendered.
    settings.audioCodec = m_soundBitRate > 0 ? "libmp3lame" : "pcm_s16le";
    settings.audioBitRate = m_soundBitRate;
    // The copy carries the source's INFO list as it is, and nothing of the writer's own.
    settings.tags = InfoTagsOf(file);
    settings.onlyGivenTags = true;
    ReencodeCallbacks callbacks;
    callbacks.stopped = stopped;
    callbacks.progress = [this](int percent) {
        if (progress) {
            const int count = static_cast<int>(m_files.size());
            // Both divisions round down, so the sum stays within 100: the second of three files at
            // 50 percent reports 33 + 16 = 49.
            progress(static_cast<int>(m_fileIndex) * 100 / count + percent / count);
        }
    };
    wxString error;
    // The mark is written while the file is still the temporary one. If encoding or marking fails,
    // the callback fails and the source is not replaced by an unmarked copy.
    const HResult result = WriteBeside(file, [&](const wxString& temporary) {
        settings.path = temporary;
        HResult written = ReencodeIntermediate(file, wxString(), settings, callbacks, &error);
        if (Succeeded(written) && Failed(written = MarkAviHeader(temporary, m_markValue)))
            error = wxString::Format("The file mark could not be written into %s.", temporary);
        return written;
    });
    // A stop by the user leaves m_failure empty, which lets the caller tell it from an error. An
    // empty error text means that the failure came from outside the encoding and marking.
    if (Failed(result) && result != E_ABORT)
        m_failure = error.empty() ? wxString::Format("%s could not be replaced.", file) : error;
    return Succeeded(result);
}

bool AviRecompressJob::Run()
{
    m_failure.clear();
    // The index is a member because the progress callback in RecompressFile reads it.
    for (m_fileIndex = 0; m_fileIndex < m_files.size(); ++m_fileIndex)
        if (!RecompressFile(m_files[m_fileIndex]))
            return false;
    // Rounding can leave the last file at 99 (66 + 33 of three), so the end is reported here.
    if (progress)
        progress(100);
    return !m_files.empty();
}
