#include "platform/media/probe/SoundResampler.h"

#include <vector>

extern "C" {
#include <libavutil/opt.h>
}

SwrContextPtr MakeSoundResampler(const AVChannelLayout& outputLayout, AVSampleFormat outputFormat, int outputRate,
                                 const AVChannelLayout& inputLayout, AVSampleFormat inputFormat, int inputRate)
{
    SwrContext* made = nullptr;
    // The layouts are only read; this FFmpeg declares them without const.
    if (swr_alloc_set_opts2(&made, const_cast<AVChannelLayout*>(&outputLayout), outputFormat, outputRate,
                            const_cast<AVChannelLayout*>(&inputLayout), inputFormat, inputRate, 0, nullptr) < 0)
        return nullptr;
    SwrContextPtr resampler(made);
    // A single channel goes to every output channel at its own level, as a mono
    // recording plays on both speakers; the default spreads it 3 dB down.
    if (inputLayout.nb_channels == 1 && outputLayout.nb_channels > 1) {
        const std::vector<double> everyChannel(static_cast<size_t>(outputLayout.nb_channels), 1.0);
        if (swr_set_matrix(made, everyChannel.data(), 1) < 0 || swr_init(made) < 0)
            return nullptr;
        return resampler;
    }
    // Without a bound a float output keeps the mix's sum: two equal channels mixed into
    // one would come out 3 dB louder than either.
    if (av_opt_set_double(made, "rematrix_maxval", 1.0, 0) < 0 || swr_init(made) < 0)
        return nullptr;
    return resampler;
}
