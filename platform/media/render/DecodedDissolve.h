#pragma once
// A cross-fade of two decoded YUV pictures mixed in their own planes, as a dissolve of
// two frames that each fill the picture needs no RGB: the YUV of a weighted mean is the
// weighted mean of the YUVs, so the result is the RGB mix's without three conversions.
#include "platform/base/HResult.h"
#include "platform/media/probe/FfmpegHandles.h"
#include "platform/media/probe/PicturePool.h"

// Whether two decoded pictures can be mixed so: the same size, the same planar 8-bit
// YUV format without alpha, and the same colour (matrix and range).
bool CanDissolveDecoded(const AVFrame& a, const AVFrame& b);
// out (a new picture from the pool, with a's properties) = a × (1 − progress) +
// b × progress, per sample, with the weights of the RGB dissolve (1/256 steps).
HResult DissolveDecoded(const AVFrame& a, const AVFrame& b, double progress, PicturePool& pictures,
                        AvFramePtr& out);
