#pragma once
// The part of a production's output settings that a renderer reads and writes: the
// output type, the background and overlay choices, the second-video label and the
// caption settings. The owner of the settings keeps it; the renderer holds a pointer
// (null when it renders without settings, like the clip player).
#include <cstdint>

#include <wx/string.h>

struct RendererOutputSettings {
    // Output type 12 puts the captions inside the picture in production.
    static constexpr int32_t kCaptionsInsideOutputType = 12;

    int32_t outputType = 0;
    uint32_t backgroundColour = 0;
    int32_t backgroundOption = 0;
    int32_t backgroundValue = 0;
    int32_t overlayOption = 0;
    int32_t overlayValue = 0;
    wxString secondVideoLabel;
    int32_t captionsEnabled = 0;
    int32_t captionLineCount = 2;
    int32_t captionAreaHeight = 0; // written by the renderer
    int32_t captionInsidePicture = 0;
    wxString captionFontName = "Sans";
};
