#pragma once
// The column left of the caption text that shows each segment's start time on a tab
// beside its first line; the current segment's tab (while timing, the last one's) is
// highlighted, and while timing is paused the last row asks for the next click.
#include <wx/window.h>

class CaptionSegmentSource;

class CaptionTimeColumn : public wxWindow {
public:
    CaptionTimeColumn(wxWindow* parent, const CaptionSegmentSource& source);

private:
    void OnPaint(wxPaintEvent& event);

    const CaptionSegmentSource& m_source;
};
