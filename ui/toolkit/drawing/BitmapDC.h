#pragma once
// A memory device context for one drawing routine: either over a new bitmap of a
// given size (a paint routine's double buffer, owned here) or over a bitmap handed
// in (a source to blit from, left alive and usable when the context goes).
#include <wx/bitmap.h>
#include <wx/dcmemory.h>

class BitmapDC : public wxMemoryDC {
public:
    // A new bitmap of width x height, compatible with dc.
    BitmapDC(wxDC& dc, int width, int height);
    // The given bitmap selected; it is released, not destroyed, with the context.
    BitmapDC(wxDC& dc, wxBitmap& bitmap);
    ~BitmapDC() override;

    // The context's own bitmap (empty when a given bitmap is selected).
    const wxBitmap& OwnBitmap() const { return m_ownBitmap; }

private:
    wxBitmap m_ownBitmap;
};
