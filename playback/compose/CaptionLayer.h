#pragma once
// A caption's text drawn once on a transparent layer and laid over every frame that
// shows it: a caption stays the same over hundreds of frames, and laying its text out
// and rasterising its glyphs is most of what drawing it costs. The layer is drawn
// anew only when the text, its area or its font change.
//
// Threads: any; the layer is kept under a lock of its own. A copy starts empty.
#include <mutex>

#include <wx/string.h>

#include "playback/compose/FrameCanvas.h"
#include "platform/media/probe/RgbFrame.h"

class CaptionLayer {
public:
    struct Text {
        wxString text;
        wxString fontName;
        int fontSize = 0;
        // The text's box, wrapped at its width and centred in it, clipped to it; at
        // the left and top of the layer.
        RectF box;
        bool operator==(const Text&) const = default;
    };

    CaptionLayer() = default;
    CaptionLayer(const CaptionLayer&) {}
    CaptionLayer& operator=(const CaptionLayer&) { return *this; }

    // The height the text takes wrapped at width.
    int TextHeight(const wxString& text, int width, const wxString& fontName, int fontSize);
    // Lays the text over canvas as if drawn there with the layer's top-left corner at
    // (left, top): the same pixels as drawing the text there directly.
    void DrawOver(FrameCanvas& canvas, const Text& text, int left, int top, uint32_t colour);

private:
    std::mutex m_lock;
    Text m_drawn;            // what m_layer holds
    uint32_t m_colour = 0;
    RgbFrame m_layer;        // premultiplied, transparent where no text is
    Text m_measured;         // text, width (box.width), font of m_height
    int m_height = -1;
};
