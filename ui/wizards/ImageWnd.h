#pragma once
// A picture control: a picture from a file drawn scaled to fit (never enlarged) and
// centred on a background colour; nothing but the background without a picture.
#include <wx/image.h>
#include <wx/window.h>

class ImageWnd : public wxWindow {
public:
    ImageWnd(wxWindow* parent, wxWindowID id, const wxSize& size);

    // Whether path is a picture file this control can show.
    static bool IsReadablePicture(const wxString& path);
    // False (and no picture) when the file cannot be read as a picture.
    bool LoadImage(const wxString& path);
    void ClearImage();
    bool HasImage() const { return m_image.IsOk(); }
    void SetBackground(const wxColour& colour);
    // Where the picture is drawn, in client coordinates; empty without one.
    wxRect PictureRect() const;

private:
    void OnPaint(wxPaintEvent& event);

    wxImage m_image;
    wxColour m_background = *wxWHITE;
};
