#include "platform/media/probe/SoundResampler.h"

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
    // Without a bound a float output keeps the mix's sum: two equal channels mixed into
    // one would come out 3 dB louder than either.
    if (av_opt_set_double(made, "rematrix_maxval", 1.0, 0) < 0 || swr_init(made) < 0)
        return nullptr;
    return resampler;
}
