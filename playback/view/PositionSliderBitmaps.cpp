/*
 * Draws the track and thumb pictures of a slider into 24-bit bitmaps. The shades come from the
 * canvas colour by ChangeLightness, where 100 changes nothing, less darkens and more lightens; the
 * hover green and the key colour at the corners are fixed apart from it.
 */
#include "playback/view/PositionSliderBitmaps.h"

#include <wx/dcmemory.h>

namespace {

constexpr int kTrackWidth = 8, kHeight = 16, kGrooveHeight = 4, kThumbWidth = 11;

wxBitmap DrawTrack(const wxColour& canvas, const wxColour& groove)
{
    // All columns come out alike, so the strip can be repeated or stretched sideways without a
    // seam.
    wxBitmap bitmap(kTrackWidth, kHeight, 24);
    wxMemoryDC dc(bitmap);
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(canvas));
    dc.DrawRectangle(0, 0, kTrackWidth, kHeight);
    // (16 - 4) / 2 = 6, so the groove fills rows 6 to 9 and the lighter line lies on row 10.
    const int top = (kHeight - kGrooveHeight) / 2;
    dc.SetBrush(wxBrush(groove));
    dc.DrawRectangle(0, top, kTrackWidth, kGrooveHeight);
    // A lighter line under the groove, as if cut into the strip.
    dc.SetBrush(wxBrush(canvas.ChangeLightness(130)));
    dc.DrawRectangle(0, top + kGrooveHeight, kTrackWidth, 1);
    // A bitmap must be released from its memory DC before it is used elsewhere.
    dc.SelectObject(wxNullBitmap);
    return bitmap;
}

wxBitmap DrawThumb(const wxColour& face, const wxColour& edge)
{
    wxBitmap bitmap(kThumbWidth, kHeight, 24);
    wxMemoryDC dc(bitmap);
    dc.SetPen(wxPen(edge));
    dc.SetBrush(wxBrush(face));
    dc.DrawRectangle(0, 0, kThumbWidth, kHeight);
    // Rounded by leaving the corner pixels out.
    dc.SetPen(wxPen(kPositionSliderKey));
    // The bitmap has no alpha, so the corners look cut away only where the key colour is treated
    // as transparent.
    for (const wxPoint corner : {wxPoint(0, 0), wxPoint(kThumbWidth - 1, 0), wxPoint(0, kHeight - 1),
                                 wxPoint(kThumbWidth - 1, kHeight - 1)})
        dc.DrawPoint(corner);
    dc.SelectObject(wxNullBitmap);
    return bitmap;
}

} // namespace

PositionSliderBitmaps DrawPositionSliderBitmaps(const wxColour& canvas)
{
    PositionSliderBitmaps bitmaps;
    bitmaps.track = DrawTrack(canvas, canvas.ChangeLightness(50));
    // At 85 instead of 50 the groove stays closer to the canvas colour and looks fainter.
    bitmaps.trackDisabled = DrawTrack(canvas, canvas.ChangeLightness(85));
    const wxColour edge = canvas.ChangeLightness(40);
    bitmaps.thumb = DrawThumb(canvas.ChangeLightness(170), edge);
    bitmaps.thumbHover = DrawThumb(wxColour(0, 255, 0), edge);
    bitmaps.thumbDisabled = DrawThumb(canvas.ChangeLightness(110), canvas.ChangeLightness(90));
    return bitmaps;
}
