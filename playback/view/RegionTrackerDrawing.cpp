/*
 * Draws a tracker's region from its view rectangle and translates hit codes to cursors and key
 * codes to arrows. The functions keep no state of their own, so paint, cursor and key handlers can
 * share them.
 */
#include "playback/view/RegionTrackerDrawing.h"

#include <wx/settings.h>

void DrawRegionTracker(wxDC& dc, const RegionTracker& tracker)
{
    const VideoRect& r = tracker.ViewRect();
    if (r.Width() <= 0 || r.Height() <= 0)
        return;
    // Splits the 0xRRGGBB value into bytes: 0x00FF00 gives red 0, green 255 and blue 0.
    const wxColour frameColour((kRegionFrameColour >> 16) & 0xFF, (kRegionFrameColour >> 8) & 0xFF,
                               kRegionFrameColour & 0xFF);
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.SetPen(wxPen(frameColour, 2));
    dc.DrawRectangle(r.left, r.top, r.Width(), r.Height());
    if (tracker.locked || tracker.moveOnly)
        return;
    dc.SetPen(wxPen(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW)));
    dc.SetBrush(wxBrush(frameColour));
    // Relies on the handle codes from kTopLeft to kLeft being consecutive.
    for (int hit = RegionTracker::kTopLeft; hit <= RegionTracker::kLeft; ++hit) {
        const VideoRect box = tracker.HandleBox(hit);
        dc.DrawRectangle(box.left, box.top, box.Width(), box.Height());
    }
}

wxStockCursor CursorForRegionHit(int hit)
{
    switch (hit) {
    case RegionTracker::kTopLeft:
    case RegionTracker::kBottomRight: return wxCURSOR_SIZENWSE;
    case RegionTracker::kTopRight:
    case RegionTracker::kBottomLeft: return wxCURSOR_SIZENESW;
    case RegionTracker::kTop:
    case RegionTracker::kBottom: return wxCURSOR_SIZENS;
    case RegionTracker::kLeft:
    case RegionTracker::kRight: return wxCURSOR_SIZEWE;
    // Takes every hit that is not a sizing handle, so callers check AllowsHit before asking for a
    // cursor.
    default: return wxCURSOR_SIZING;
    }
}

std::optional<RegionTracker::Arrow> RegionArrowOfKey(int keyCode)
{
    switch (keyCode) {
    case WXK_LEFT: return RegionTracker::Arrow::Left;
    case WXK_UP: return RegionTracker::Arrow::Up;
    case WXK_RIGHT: return RegionTracker::Arrow::Right;
    case WXK_DOWN: return RegionTracker::Arrow::Down;
    default: return std::nullopt;
    }
}
