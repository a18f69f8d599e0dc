#pragma once
// The picture-in-picture set-up both playback benchmarks measure: a 480x270 second video
// in the lower right corner of a 1080p frame, and a caption under the picture.
#include "playback/renderer/RendererOutputSettings.h"
#include "playback/renderer/TimelineRenderer.h"

inline void PlaceSecondVideoAndCaption(TimelineRenderer& renderer, int secondId, int frameWidth, int frameHeight,
                                       RendererOutputSettings& settings)
{
    renderer.MediaParamsFor(secondId).rect = {frameWidth - 500, frameHeight - 290, 480, 270};
    settings.captionsEnabled = 1;
    settings.captionAreaHeight = 80;
    renderer.SetOutputType(&settings);
    renderer.captionFontSize = 36;
    CaptionRecord caption;
    caption.text = wxT("A caption of a few words under the picture");
    renderer.captions.push_back(caption);
}
