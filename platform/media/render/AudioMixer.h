#pragma once
// Mixes the sound of an audio group over a span of sample frames: every track's source
// that plays then, read at the group's rate and channel count, scaled by the volume
// envelopes of the track and the compositions around it, summed and clipped to 16 bits.
// The group's processing (noise filter, compressor) then acts on the mix.
// A source that plays faster or slower than its media is time-stretched with its pitch
// kept (within a hair of its own speed it is simply resampled).
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <wx/string.h>

#include "platform/base/HResult.h"
#include "platform/media/edit/EditGroup.h"
#include "platform/media/edit/EditSource.h"
#include "platform/media/render/SoundProcessor.h"
#include "platform/media/render/SourceReaderPool.h"
#include "platform/media/render/TempoStretcher.h"

class AudioMixer {
public:
    explicit AudioMixer(SourceReaderPool& readers) : m_readers(readers) {}

    // Sample frames [firstFrame, firstFrame + frameCount) at the group's sample rate,
    // interleaved; out is resized to frameCount × channels.
    HResult Render(const EditGroup& group, int groupIndex, int64_t firstFrame, int frameCount,
                   std::vector<int16_t>& out, wxString& error);

private:
    // Mixes the span into m_mix.
    HResult MixSpan(const EditGroup& group, int groupIndex, int64_t firstFrame, int frameCount);
    HResult MixLayer(const EditLayer& layer, const std::string& key, std::vector<const EditLayer*>& chain);
    HResult MixSource(const EditSource& source, const std::string& key, const std::vector<const EditLayer*>& chain);
    // The source's sound over count sample frames from begin, into m_read.
    HResult ReadSourceSpan(AudioStreamReader& reader, const EditSource& source, const std::string& key,
                           int64_t begin, int count);
    HResult ReadResampled(AudioStreamReader& reader, double speed, double mediaFirst, int count);
    float LevelAt(const std::vector<const EditLayer*>& chain, int64_t time) const;
    int64_t TimeOfFrame(int64_t frame) const;

    SourceReaderPool& m_readers;
    // The span being mixed.
    int m_rate = 0;
    int m_channels = 0;
    int64_t m_firstFrame = 0;
    int m_frameCount = 0;
    std::vector<float> m_mix;
    std::vector<float> m_read;
    std::vector<float> m_unresampled;
    // One per layer and file that plays at another speed, so that each goes on where it was.
    std::map<std::string, std::unique_ptr<TempoStretcher>> m_stretchers;
    SoundProcessor m_processor;
    std::vector<float> m_processed;
    wxString m_error;
};
