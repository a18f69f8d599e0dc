#pragma once
// The still frame of the player's video with the selected annotation's picture over
// it, where the packaged player will show it; the user drags the picture to place it.
#include <functional>
#include <optional>

#include <wx/image.h>
#include <wx/window.h>

#include "ui/wizards/core/AnnotationPlacementGeometry.h"

class AnnotationPreviewControl : public wxWindow {
public:
    AnnotationPreviewControl(wxWindow* parent, int id, wxSize size);

    // The picture of an annotation at its size in the output frame.
    static wxImage AnnotationPicture();

    // A still of the video (none: a plain frame); the control keeps a copy.
    void SetFrameImage(const wxImage& image);
    // The output frame's size: what the positions count in.
    void SetOutputFrame(FrameSize frame);
    void SetOpacity(int opacity);
    // The selected annotation's stored place; none while nothing is selected.
    void SetPlace(std::optional<PlacementPoint> place);
    // Called with the new stored place when a drag moved the picture.
    void SetDragHandler(std::function<void(PlacementPoint)> handler) { m_onDrag = std::move(handler); }

    FrameSize OutputFrame() const { return m_frame; }
    FrameSize PictureSize() const { return {m_picture.GetWidth(), m_picture.GetHeight()}; }
    // Where the frame is shown in the control.
    PreviewFit ShownFrame() const;

private:
    void OnPaint(wxPaintEvent&);
    void OnLeftDown(wxMouseEvent& event);
    void OnMotion(wxMouseEvent& event);
    void OnLeftUp(wxMouseEvent& event);
    // The picture at the shown frame's scale with the opacity's alpha, made again only
    // when either changed.
    const wxImage& ShownPicture(wxSize size);

    wxImage m_picture;
    wxImage m_still;
    wxImage m_shownStill;
    wxImage m_shownPicture;
    int m_shownOpacity = -1;
    FrameSize m_frame{320, 240};
    int m_opacity = 100;
    std::optional<PlacementPoint> m_place;
    std::function<void(PlacementPoint)> m_onDrag;
    wxPoint m_last;
    bool m_dragging = false;
};
