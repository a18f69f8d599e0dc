/*
 * A flat button in a PanelContainer that shows either a text or a picture. The constructors and
 * SetLabel fix its size from its content and keep that in m_bestSize; Draw then chooses the frame,
 * the focus mark and the content from the current state. Draw works out the text's height from
 * m_bestSize, so a new text has to go through FitToText before it is painted.
 */
#include "ui/toolkit/panels/FlatButtonElement.h"

#include <wx/dc.h>
#include <wx/image.h>
#include <wx/renderer.h>
#include <wx/settings.h>

#include "resources/StringTable.h"
#include "ui/toolkit/panels/PanelContainer.h"

namespace {

// How strongly a disabled button's picture shows, as the toolkit dims it.
constexpr double kDimmedOpacity = 0.5;

// Scales each pixel's alpha, so an opaque 255 becomes 127 and a transparent pixel stays at 0. A
// picture without alpha is given some first, as there would be nothing to scale.
wxBitmap DimmedPicture(const wxBitmap& picture)
{
    wxImage image = picture.ConvertToImage();
    if (!image.HasAlpha())
        image.InitAlpha();
    unsigned char* alpha = image.GetAlpha();
    for (int index = 0, count = image.GetWidth() * image.GetHeight(); index < count; ++index)
        alpha[index] = static_cast<unsigned char>(alpha[index] * kDimmedOpacity);
    return wxBitmap(image);
}

} // namespace

FlatButtonElement::FlatButtonElement(PanelContainer& container, wxWindow* owner, int stringId, int commandId,
                                     std::optional<wxFont> font, bool handCursor)
    : TextElement(container, owner, 0, 0, stringId, commandId), m_font(std::move(font)), m_handCursor(handCursor)
{
    UpdateAppearance();
    FitToText();
}

// The text never stands in for the tip of a button made this way, so without a tipId it has none
// until one is set.
FlatButtonElement::FlatButtonElement(PanelContainer& container, wxWindow* owner, int tipId, int commandId,
                                     const wxBitmap& picture, bool framed)
    : TextElement(container, owner, 0, 0, 0, commandId), m_framed(framed), m_textIsTip(false), m_picture(picture)
{
    if (tipId)
        SetToolTipText(LoadResourceString(tipId));
    UpdateAppearance();
    if (m_picture.IsOk())
        m_bestSize = m_picture.GetSize();
    SetSize(m_bestSize.x, m_bestSize.y, false);
}

void FlatButtonElement::FitToText()
{
    Measure();
    m_bestSize = GetRect().GetSize() + wxSize(kExtraWidth, kExtraHeight);
    SetSize(m_bestSize.x, m_bestSize.y, false);
}

void FlatButtonElement::SetLabel(const wxString& text)
{
    // Draw prefers a valid picture to the text, so both bitmaps must go for the new label to
    // appear.
    m_picture = m_dimmedPicture = wxBitmap();
    SetText(text);
    FitToText();
    Invalidate();
}

void FlatButtonElement::SetInk(const wxColour& ink)
{
    m_ink = ink;
    UpdateAppearance();
    Invalidate();
}

wxFont FlatButtonElement::GetTextFont() const
{
    return m_font ? *m_font : GetContainer().GetFont();
}

// Grey wins over the button's own ink while it is disabled. The ink is kept and comes back when
// this runs with the button enabled.
void FlatButtonElement::UpdateAppearance()
{
    if (!IsEnabled())
        SetTextColour(wxSystemSettings::GetColour(wxSYS_COLOUR_GRAYTEXT));
    else
        SetTextColour(m_ink ? *m_ink : wxSystemSettings::GetColour(wxSYS_COLOUR_BTNTEXT));
}

void FlatButtonElement::SetHot(bool hot)
{
    TextElement::SetHot(hot);
    Invalidate();
}

wxCursor FlatButtonElement::GetCursor() const
{
    return m_handCursor ? wxCursor(wxCURSOR_HAND) : *wxSTANDARD_CURSOR;
}

// A tip of its own comes first, then the text where that may serve as one. False means there is
// nothing to show.
bool FlatButtonElement::GetToolTip(wxString* text) const
{
    *text = GetToolTipText().empty() && m_textIsTip ? GetText() : GetToolTipText();
    return !text->empty();
}

void FlatButtonElement::Draw(wxDC& dc)
{
    const wxRect rect = GetRect();
    wxWindow* window = &GetContainer();
    // A framed button draws its frame in every state, an unframed one only while enabled and hot
    // or pressed.
    if (m_framed || (IsEnabled() && (IsHot() || IsPressed()))) {
        int state = 0;
        if (!IsEnabled())
            state = wxCONTROL_DISABLED;
        else if (IsPressed())
            state = wxCONTROL_PRESSED | wxCONTROL_CURRENT;
        else if (IsHot())
            state = wxCONTROL_CURRENT;
        wxRendererNative::Get().DrawPushButton(window, dc, rect, state);
    }
    if (IsFocused())
        wxRendererNative::Get().DrawFocusRect(window, dc, wxRect(rect).Deflate(2));
    if (m_picture.IsOk()) {
        // Made at the first paint while disabled and then kept, so a button that is never disabled
        // does not pay for it.
        if (!IsEnabled() && !m_dimmedPicture.IsOk())
            m_dimmedPicture = DimmedPicture(m_picture);
        const wxBitmap& picture = IsEnabled() ? m_picture : m_dimmedPicture;
        dc.DrawBitmap(picture, rect.x + (rect.width - picture.GetWidth()) / 2,
                      rect.y + (rect.height - picture.GetHeight()) / 2, true);
        return;
    }
    // The text at the left, centred in the height (as high as it measured).
    dc.SetFont(GetTextFont());
    dc.SetTextForeground(GetTextColour());
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    // Takes back the margin FitToText added, which leaves the measured height without measuring
    // again at each paint.
    const int textHeight = m_bestSize.y - kExtraHeight;
    dc.DrawText(GetText(), rect.x + kExtraWidth / 2, rect.y + (rect.height - textHeight) / 2);
}
