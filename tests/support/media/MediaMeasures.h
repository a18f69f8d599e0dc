#pragma once
// Measures of produced files against their sources, read with libavformat itself:
// the decoded YUV pictures, PSNR over Y, U and V as ffmpeg's psnr filter gives it, and
// the sound level in dB of full scale as its volumedetect filter gives it.
#include <filesystem>
#include <vector>

#include "platform/base/PixelRect.h"
#include "platform/media/probe/FfmpegHandles.h"

namespace testmedia {

// The pictures of the file's first video stream in 8-bit YUV 4:2:0 as decoded (at
// most maxFrames); with them the stream's colour tags.
struct DecodedPictures {
    std::vector<AvFramePtr> frames;
    AVColorSpace colourSpace = AVCOL_SPC_UNSPECIFIED;
    AVColorRange colourRange = AVCOL_RANGE_UNSPECIFIED;
    AVColorPrimaries primaries = AVCOL_PRI_UNSPECIFIED;
};
DecodedPictures DecodePictures(const std::filesystem::path& path, int maxFrames = 1 << 20);

// PSNR in dB of area of a against area of b (areas of the same size on even
// coordinates; empty: the whole pictures): the mean squared error over every sample
// of the three planes. 99 for identical areas.
double YuvPsnr(const AVFrame& a, const AVFrame& b, PixelRect areaA = {}, PixelRect areaB = {});
// Over frame pairs: the mean squared error of all pairs (as many as the shorter has).
double YuvPsnr(const std::vector<AvFramePtr>& a, const std::vector<AvFramePtr>& b);

// The lowest PSNR of the first frames of output (at outputRate) against the frames of
// source (at sourceRate) shown at the same times; 0 when output has no picture.
double LowestPsnrAtSameTimes(const std::filesystem::path& output, double outputRate,
                             const std::filesystem::path& source, double sourceRate = 25.0, int frames = 12);

// The picture scaled to width × height (bicubic), as a reference for a scaled inset.
AvFramePtr ScaledPicture(const AVFrame& picture, int width, int height);

// The mean level of every sound sample of the file in dB of full scale (-inf: none).
double SoundLevelDb(const std::filesystem::path& path);

} // namespace testmedia
