#pragma once
// Which container and codecs an output type is written with, and at which frame rate.
// Types 12 and 14 are MP4 with H.264 (libx264, preset medium) and AAC; type 7 the same
// in a QuickTime movie (in MP4 when its file is named .mp4); type 0 an AVI with the video codec the settings name by FOURCC
// (our lossless screen codec when they name none) and PCM sound; type 4 ASF with WMV 8
// and WMA 2; type 8 an SWF movie and type 9 an FLV file, both Flash video with MP3;
// the render-to-file types (1, 2, 10, 11, 13) MP3 sound alone; type 5 our own animated
// GIF without sound. Every other type renders an intermediate AVI in a fast lossless
// codec for its back end.
#include <cstdint>

#include <wx/string.h>

#include "production/encoding/MediaFileEncoder.h"

class ProductionSettings;

// Fills container and codec names of settings for the output type. False, with the
// reason in error, when the settings name a video codec this program cannot write.
bool ChooseEncoder(uint32_t outputType, const ProductionSettings* productionSettings, EncoderSettings& settings,
                   wxString* error);
// Starts the movie engine the movie types need; false, with the reason in error, when
// movies cannot be written with the media libraries we run with.
bool StartMovieEngine(wxString* error);
// The libavcodec encoder behind an AVI FOURCC; empty for one we do not know.
wxString EncoderForFourcc(uint32_t fourcc);
// The picture size the settings ask for: a row of a size table (size modes 1 and 3)
// or their custom size (2), never larger than the largest output size, fitted around
// the composed frame's aspect when they keep it; else (mode 0) the size handed in.
void FitOutputSize(const ProductionSettings* productionSettings, int* width, int* height);
// The frame rate as a fraction: the settings' own rate when they fix one, else rate
// (frames per second, 30 when it is not above 0) as a close fraction.
void ChooseFrameRate(const ProductionSettings* productionSettings, double rate, int* numerator, int* denominator);
