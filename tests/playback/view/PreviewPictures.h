#pragma once
// Pictures the preview tests compare: what the still-frame path writes for a time, and
// what the screen shows at a point of a window.
#include <cstdint>

#include <wx/bitmap.h>
#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/image.h>

#include <gtest/gtest.h>

#include "platform/media/probe/MediaProbe.h"
#include "playback/renderer/TimelineRenderer.h"
#include "tests/support/TempDir.h"

// The still-frame path's picture at time, read back from the file it writes.
inline RgbFrame StillFrame(TimelineRenderer& renderer, int64_t time)
{
    TempDir dir;
    const wxString path = wxString::FromUTF8((dir / "still.png").string());
    EXPECT_EQ(renderer.SaveFrameAsImage(time, path, true), S_OK);
    MediaProbe probe;
    RgbFrame frame;
    EXPECT_EQ(probe.Open(path), S_OK) << probe.ErrorText();
    EXPECT_EQ(probe.FrameAt(0, frame), S_OK);
    return frame;
}

// The screen's colour (0xFFRRGGBB) at a point of the window's client area.
inline uint32_t ScreenPixel(wxWindow& window, wxPoint at)
{
    wxBitmap shot(1, 1);
    {
        wxMemoryDC memory(shot);
        wxClientDC screen(&window);
        memory.Blit(0, 0, 1, 1, &screen, at.x, at.y);
    }
    const wxImage image = shot.ConvertToImage();
    return 0xFF000000u | (uint32_t{image.GetRed(0, 0)} << 16) | (uint32_t{image.GetGreen(0, 0)} << 8) |
           image.GetBlue(0, 0);
}
