// The project's sound processing: kept on the renderer, handed to its audio group, and
// the noise floor that the noise filter learns from a stretch of the project's sound.
#include <cmath>
#include <vector>

#include "playback/renderer/RendererRebuildListener.h"
#include "playback/renderer/TimelineRenderer.h"

void TimelineRenderer::SetSoundProcessing(const SoundProcessing& processing)
{
    m_soundProcessing = processing;
    if (EditGroup* audio = AudioGroup())
        audio->SetProcessing(processing);
    NotifyRebuilt(true);
}

HResult TimelineRenderer::MeasureNoiseFloor(int64_t start, int64_t end, double* levelDb)
{
    const EditGroup* audio = AudioGroup();
    if (!levelDb || start < 0 || end <= start)
        return E_INVALIDARG;
    if (!audio || audio->SampleRate() <= 0 || audio->Channels() <= 0)
        return E_FAIL;
    // The stretch as it is mixed, before any processing: measured on a copy of the
    // group's settings with the processing off.
    const SoundProcessing kept = audio->Processing();
    AudioGroup()->SetProcessing(SoundProcessing{});
    const int64_t rate = audio->SampleRate();
    const int64_t first = start * rate / 10'000'000;
    const auto count = static_cast<int>(std::min<int64_t>((end - start) * rate / 10'000'000, 600 * rate));
    std::vector<int16_t> samples;
    const HResult rendered = RenderAudio(audioGroup, first, count, samples);
    AudioGroup()->SetProcessing(kept);
    if (Failed(rendered))
        return rendered;
    double sum = 0.0;
    for (const int16_t sample : samples)
        sum += (sample / 32768.0) * (sample / 32768.0);
    const double rms = samples.empty() ? 0.0 : std::sqrt(sum / static_cast<double>(samples.size()));
    *levelDb = rms > 0.0 ? 20.0 * std::log10(rms) : SoundProcessing::kLowestFloorDb;
    return S_OK;
}
