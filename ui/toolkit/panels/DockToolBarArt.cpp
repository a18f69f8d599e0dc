/*
 * Draws and measures the buttons of a wxAUI tool bar, keeping text extents, faded pictures and the
 * gripper's picture from one paint to the next. GetToolSize and both button paints read the same
 * extents, so a label takes the room that was reserved for it. A paint gets its picture from
 * PictureOf and its positions from Place, lays down the highlight and puts picture and label over
 * it. The bar's font must be on the dc before an extent is asked for. A new font drops the extents
 * alone, while a change of system colours drops all that is kept.
 */
#include "ui/toolkit/panels/DockToolBarArt.h"

#include <algorithm>
#include <vector>

#include <wx/aui/framemanager.h>
#include <wx/dc.h>
#include <wx/image.h>
#include <wx/settings.h>
#include <wx/window.h>

namespace {

// A text with the tallest letters and the deepest descenders: the height of a line.
const wxString kLabelTallText = "ABCDHgj";
// A button's highlight: pressed, under the pointer (checked or not), checked.
constexpr int kPressedLightness = 150;
// The main part of a pressed drop-down button. ChangeLightness mixes in more white the further a
// value lies above 100, so this lowest value gives the strongest of the highlights.
constexpr int kPressedMainPartLightness = 140;
constexpr int kHoverLightness = 170;
constexpr int kCheckedHoverLightness = 180;
constexpr int kCheckedLightness = 170;
// Enough faded pictures for every disabled button of a bar.
constexpr size_t kMostFadedPictures = 64;

} // namespace

// The copy takes the flags, font and text orientation but none of the kept extents or pictures; it
// fills its own as it is used.
wxAuiToolBarArt* DockToolBarArt::Clone()
{
    auto* art = new DockToolBarArt;
    art->SetFlags(m_flags);
    art->SetFont(m_font);
    art->SetTextOrientation(m_textOrientation);
    return art;
}

// Extents measured in the old font would give wrong button sizes and label places, so they go with
// it. The faded pictures and the gripper do not depend on the font and stay.
void DockToolBarArt::SetFont(const wxFont& font)
{
    wxAuiGenericToolBarArt::SetFont(font);
    m_extents.Clear();
}

void DockToolBarArt::UpdateColoursFromSystem()
{
    wxAuiGenericToolBarArt::UpdateColoursFromSystem();
    // A new theme may render text differently, and the gripper takes its colours.
    m_extents.Clear();
    m_fadedPictures.clear();
    // An invalid bitmap is what DrawGripper takes as the sign to build the dots again, now with
    // the new pens.
    m_gripper = wxBitmap();
}

// The height is that of kLabelTallText and not of the label itself, so labels with and without
// descenders start at the same height on buttons of one size.
wxSize DockToolBarArt::LabelExtent(wxDC& dc, const wxString& label)
{
    // A button without a label (a picture only) has nothing to measure.
    return {label.empty() ? 0 : m_extents.Extent(dc, label).x, LineHeight(dc)};
}

int DockToolBarArt::LineHeight(wxDC& dc)
{
    return m_extents.Extent(dc, kLabelTallText).y;
}

wxSize DockToolBarArt::GetToolSize(wxDC& dc, wxWindow* wnd, const wxAuiToolBarItem& item)
{
    const wxBitmap picture = item.GetBitmapFor(wnd);
    const bool withText = (m_flags & wxAUI_TB_TEXT) != 0;
    // With neither picture nor text there is nothing to measure, so the item gets a fixed size
    // instead of none. This returns before any room for an arrow is added.
    if (!picture.IsOk() && !withText)
        return wnd->FromDIP(wxSize(16, 16));
    wxSize size = picture.IsOk() ? picture.GetLogicalSize() : wxSize();
    const wxString& label = item.GetLabel();
    if (withText) {
        dc.SetFont(m_font);
        if (m_textOrientation == wxAUI_TBTOOL_TEXT_BOTTOM) {
            // The line is added even for an empty label, so a button without one is as high as a
            // labelled button with the same picture.
            size.y += LineHeight(dc);
            if (!label.empty())
                size.x = std::max(size.x, m_extents.Extent(dc, label).x + wnd->FromDIP(6));
        } else if (m_textOrientation == wxAUI_TBTOOL_TEXT_RIGHT && !label.empty()) {
            // Room before the picture and between it and the label.
            const wxSize text = m_extents.Extent(dc, label);
            size.x += 2 * wnd->FromDIP(3) + text.x;
            size.y = std::max(size.y, text.y);
        }
    }
    if (item.HasDropDown())
        size.x += wnd->FromDIP(GetElementSize(wxAUI_TBART_DROPDOWN_SIZE)) + wnd->FromDIP(4);
    return size;
}

// Only a disabled button without a disabled picture of its own goes through the kept pictures; in
// every other case the item supplies the bitmap. The key is the bitmap's shared data, so copies of
// one picture find the same entry, and a bitmap with other data gets an entry of its own.
wxBitmap DockToolBarArt::PictureOf(wxWindow* wnd, const wxAuiToolBarItem& item)
{
    const bool fadedByUs = (item.GetState() & wxAUI_BUTTON_STATE_DISABLED) && !item.GetDisabledBitmapBundle().IsOk();
    if (!fadedByUs)
        return item.GetCurrentBitmapFor(wnd);
    const wxBitmap picture = item.GetBitmapFor(wnd);
    if (!picture.IsOk())
        return picture;
    if (const auto kept = m_fadedPictures.find(picture.GetRefData()); kept != m_fadedPictures.end())
        return kept->second.second;
    // The 65th different picture empties the whole map. Those still in use are faded again when
    // next painted, and the map, which holds the originals too, cannot grow without end.
    if (m_fadedPictures.size() >= kMostFadedPictures)
        m_fadedPictures.clear();
    const wxBitmap faded = picture.ConvertToDisabled();
    m_fadedPictures.emplace(picture.GetRefData(), std::make_pair(picture, faded));
    return faded;
}

DockToolBarArt::Placement DockToolBarArt::Place(wxWindow* wnd, const wxRect& pictureArea, const wxRect& rect,
                                                wxSize picture, wxSize text) const
{
    Placement place;
    if (m_textOrientation == wxAUI_TBTOOL_TEXT_BOTTOM) {
        // The picture centred above the label's line, the label centred at the bottom.
        place.picture.x = pictureArea.x + pictureArea.width / 2 - picture.x / 2;
        // The picture is centred in what the label's line leaves free. In an area 40 high with a
        // line of 15 and a picture of 16 it starts at (40 - 15) / 2 - 8 = 4, and the label at 40 -
        // 15 - 1 = 24. Without text the line is 0 and the picture is centred in the full height.
        place.picture.y = pictureArea.y + (pictureArea.height - text.y) / 2 - picture.y / 2;
        place.label.x = rect.x + rect.width / 2 - text.x / 2 + 1;
        place.label.y = rect.y + rect.height - text.y - 1;
    } else if (m_textOrientation == wxAUI_TBTOOL_TEXT_RIGHT) {
        // Picture and label side by side, centred on the button's height.
        place.picture.x = rect.x + wnd->FromDIP(3);
        place.picture.y = rect.y + rect.height / 2 - picture.y / 2;
        // The two gaps are the ones GetToolSize reserves, so change them together. For a button at
        // x = 100 with a picture 16 wide, the picture starts at 103 and the label at 100 + 3 + 3 +
        // 16 = 122.
        place.label.x = place.picture.x + wnd->FromDIP(3) + picture.x;
        place.label.y = rect.y + rect.height / 2 - text.y / 2;
    }
    return place;
}

// The outline has the full highlight colour and the inside a lighter shade of it. This covers what
// is in rect, so it has to come before the picture and the label.
void DockToolBarArt::FillHighlight(wxDC& dc, const wxRect& rect, int lightness) const
{
    dc.SetPen(wxPen(m_highlightColour));
    dc.SetBrush(wxBrush(m_highlightColour.ChangeLightness(lightness)));
    dc.DrawRectangle(rect);
}

// Draws the label in whatever font is on the dc, so the caller must have set the bar's font. An
// invalid picture is skipped, which lets DrawDropDownButton use this for the label alone.
void DockToolBarArt::DrawContent(wxDC& dc, const wxAuiToolBarItem& item, const wxBitmap& picture,
                                 const Placement& place)
{
    if (picture.IsOk())
        dc.DrawBitmap(picture, place.picture, true);
    if (!(m_flags & wxAUI_TB_TEXT) || item.GetLabel().empty())
        return;
    const bool disabled = (item.GetState() & wxAUI_BUTTON_STATE_DISABLED) != 0;
    dc.SetTextForeground(wxSystemSettings::GetColour(disabled ? wxSYS_COLOUR_GRAYTEXT : wxSYS_COLOUR_BTNTEXT));
    dc.DrawText(item.GetLabel(), place.label);
}

void DockToolBarArt::DrawButton(wxDC& dc, wxWindow* wnd, const wxAuiToolBarItem& item, const wxRect& rect)
{
    wxSize text;
    if (m_flags & wxAUI_TB_TEXT) {
        dc.SetFont(m_font);
        text = LabelExtent(dc, item.GetLabel());
    }
    const wxBitmap picture = PictureOf(wnd, item);
    // The button has no arrow part, so the picture and the label share the whole rect.
    const Placement place = Place(wnd, rect, rect, picture.IsOk() ? picture.GetLogicalSize() : wxSize(), text);

    const int state = item.GetState();
    // A disabled button gets no highlight, even when checked. Otherwise pressed wins over hover
    // and hover over checked, and a sticky item looks as if the pointer were on it.
    if (!(state & wxAUI_BUTTON_STATE_DISABLED)) {
        const bool checked = (state & wxAUI_BUTTON_STATE_CHECKED) != 0;
        if (state & wxAUI_BUTTON_STATE_PRESSED)
            FillHighlight(dc, rect, kPressedLightness);
        else if ((state & wxAUI_BUTTON_STATE_HOVER) || item.IsSticky())
            FillHighlight(dc, rect, checked ? kCheckedHoverLightness : kHoverLightness);
        else if (checked)
            FillHighlight(dc, rect, kCheckedLightness);
    }
    DrawContent(dc, item, picture, place);
}

void DockToolBarArt::DrawDropDownButton(wxDC& dc, wxWindow* wnd, const wxAuiToolBarItem& item, const wxRect& rect)
{
    // The arrow's part, at the right end, shares its edge with the main part.
    const int arrowWidth = wnd->FromDIP(GetElementSize(wxAUI_TBART_DROPDOWN_SIZE));
    const wxRect mainPart(rect.x, rect.y, rect.width - arrowWidth, rect.height);
    // The extra pixel makes the two outlines fall on one column. With x = 0, a width of 50 and an
    // arrow of 10, the main part covers columns 0 to 39 and this one 39 to 49.
    const wxRect arrowPart(rect.GetRight() - arrowWidth, rect.y, arrowWidth + 1, rect.height);

    wxSize text;
    if (m_flags & wxAUI_TB_TEXT) {
        dc.SetFont(m_font);
        text = LabelExtent(dc, item.GetLabel());
    }
    const int state = item.GetState();
    const bool disabled = (state & wxAUI_BUTTON_STATE_DISABLED) != 0;
    const wxBitmap picture = PictureOf(wnd, item);
    const wxBitmap arrow =
        (disabled ? m_disabledButtonDropDownBmp : m_buttonDropDownBmp).GetBitmapFor(wnd);
    const wxSize arrowSize = arrow.GetLogicalSize();
    const wxPoint arrowAt(arrowPart.x + arrowPart.width / 2 - arrowSize.x / 2,
                          arrowPart.y + arrowPart.height / 2 - arrowSize.y / 2);
    // The picture is centred in the main part, while a label at the bottom is centred under the
    // whole button, arrow included.
    const Placement place =
        Place(wnd, mainPart, rect, picture.IsOk() ? picture.GetLogicalSize() : wxSize(), text);

    // A press marks the main part more strongly than the arrow's part. Hovered, sticky and checked
    // buttons look alike here, with one lightness for both parts.
    if (state & wxAUI_BUTTON_STATE_PRESSED) {
        FillHighlight(dc, mainPart, kPressedMainPartLightness);
        FillHighlight(dc, arrowPart, kHoverLightness);
    } else if ((state & wxAUI_BUTTON_STATE_HOVER) || item.IsSticky() || (state & wxAUI_BUTTON_STATE_CHECKED)) {
        FillHighlight(dc, mainPart, kHoverLightness);
        FillHighlight(dc, arrowPart, kHoverLightness);
    }
    // A drop-down button without a picture shows nothing over its highlight.
    if (!picture.IsOk())
        return;
    dc.DrawBitmap(picture, place.picture, true);
    dc.DrawBitmap(arrow, arrowAt, true);
    // The picture is already drawn, so an empty bitmap is passed and only the label is added.
    DrawContent(dc, item, wxBitmap(), place);
}

// Collects the pixels first, then makes an image just large enough for them, transparent between
// the dots. Places in it count from rect's corner, so it must be drawn at rect's position.
wxBitmap DockToolBarArt::GripperDots(wxWindow* wnd, const wxRect& rect) const
{
    // Each dot is a dark pixel with a mid shade on its top and left neighbours'
    // places and a white edge below and right of it, one dot every four pixels along
    // the bar, stopping five pixels before its end.
    struct Pixel {
        wxPoint at;
        const wxPen* pen;
    };
    const int one = wnd->FromDIP(1), two = wnd->FromDIP(2);
    const bool vertical = (m_flags & wxAUI_TB_VERTICAL) != 0;
    std::vector<Pixel> pixels;
    for (int step = 0;; ++step) {
        const int along = step * wnd->FromDIP(4) + wnd->FromDIP(5);
        const wxPoint dot = vertical ? wxPoint(rect.x + along, rect.y + wnd->FromDIP(3))
                                     : wxPoint(rect.x + wnd->FromDIP(3), rect.y + along);
        // For a horizontal bar 40 high at the origin and normal scale, dots start at y = 5, 9 and
        // so on up to 33; the next, 37, is past 40 - 5 = 35 and ends the loop.
        if (vertical ? dot.x > rect.width - wnd->FromDIP(5) : dot.y > rect.height - wnd->FromDIP(5))
            break;
        pixels.push_back({dot, &m_gripperPen1});
        pixels.push_back({dot + wxSize(0, one), &m_gripperPen2});
        pixels.push_back({dot + wxSize(one, 0), &m_gripperPen2});
        pixels.push_back({dot + wxSize(two, one), &m_gripperPen3});
        pixels.push_back({dot + wxSize(two, two), &m_gripperPen3});
        pixels.push_back({dot + wxSize(one, two), &m_gripperPen3});
    }
    // A bar too short for even one dot gives an invalid bitmap, which DrawGripper does not draw.
    if (pixels.empty())
        return {};
    wxSize extent;
    // Places count from zero, hence the added one: a last pixel at (5, 35) needs an image of 6 by
    // 36.
    for (const Pixel& pixel : pixels)
        extent.IncTo(wxSize(pixel.at.x - rect.x + 1, pixel.at.y - rect.y + 1));
    wxImage image(extent);
    image.SetAlpha();
    // SetAlpha without data only makes room for the alpha values, so they must all be filled in
    // before the dots are made opaque.
    std::fill_n(image.GetAlpha(), extent.x * extent.y, static_cast<unsigned char>(wxIMAGE_ALPHA_TRANSPARENT));
    for (const Pixel& pixel : pixels) {
        const wxColour colour = pixel.pen->GetColour();
        const int x = pixel.at.x - rect.x, y = pixel.at.y - rect.y;
        image.SetRGB(x, y, colour.Red(), colour.Green(), colour.Blue());
        image.SetAlpha(x, y, wxIMAGE_ALPHA_OPAQUE);
    }
    return wxBitmap(image);
}

void DockToolBarArt::DrawGripper(wxDC& dc, wxWindow* wnd, const wxRect& rect)
{
    // The flags are compared because they hold the bar's direction, which decides the way the dots
    // run. A change of any other flag rebuilds the picture too.
    if (!m_gripper.IsOk() || rect != m_gripperRect || m_flags != m_gripperFlags) {
        m_gripper = GripperDots(wnd, rect);
        m_gripperRect = rect;
        m_gripperFlags = m_flags;
    }
    if (m_gripper.IsOk())
        dc.DrawBitmap(m_gripper, rect.GetPosition(), true);
}
