#include "ui/timeline/ClipTrackWnd.h"

#include "playback/MediaFileKind.h"

ClipTrackWnd::ClipTrackWnd(wxWindow* parent, TrackListener* listener, TimeScale* timeScale, const wxString& caption,
                           int height)
    : TrackWnd(parent, listener, timeScale, height)
{
    SetCaption(caption);
}

int ClipTrackWnd::GetMediaKind(const wxString& path)
{
    return static_cast<int>(GetMediaFileKind(path));
}

bool ClipTrackWnd::OnMouseButton(TrackPoint point, bool isLeft, bool isDoubleClick, bool isDown)
{
    if (GetEventSink() == nullptr)
        return true;
    int index = -1;
    const TrackElement* hit = HitTestElement(point, &index, true);
    const std::optional<Report> report = ClickReport(hit);
    if (!report)
        return true;
    return GetEventSink()->OnTrackMouseButton(ReportKind(hit), report->itemId, report->extra, isLeft, isDoubleClick,
                                              isDown);
}

void ClipTrackWnd::RequestContextMenu(TrackPoint screenPoint)
{
    if (GetEventSink() == nullptr)
        return;
    int index = -1;
    const wxPoint client = wxWindow::ScreenToClient(wxPoint(screenPoint.x, screenPoint.y));
    const TrackElement* hit = HitTestElement({client.x, client.y}, &index, true);
    if (const std::optional<Report> report = MenuReport(hit))
        GetEventSink()->OnTrackContextMenu(ReportKind(hit), report->itemId, report->extra, screenPoint.x,
                                           screenPoint.y);
}
