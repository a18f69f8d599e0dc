/*
 * Measures the text in the font just set and moves it left by half its width: 80 wide at x 200
 * starts at 160.
 */
#include "app/media/DrawPictureText.h"

#include <wx/font.h>
#include <wx/graphics.h>

void DrawPictureText(wxGraphicsContext& graphics, const wxString& text, double sizePoints, double x, double y)
{
    const wxFont font(wxFontInfo(sizePoints).Family(wxFONTFAMILY_SWISS).Italic());
    graphics.SetFont(font, *wxBLACK);
    double width = 0, height = 0;
    graphics.GetTextExtent(text, &width, &height);
    graphics.DrawText(text, x - width / 2, y);
}
