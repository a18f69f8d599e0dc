#include "ui/dialogs/TemplatePicture.h"

#include <algorithm>
#include <cmath>

namespace {

// How far an area's middle goes towards white.
constexpr double kMiddleLightening = 0.6;

uint8_t Channel(uint32_t colour, int shift) { return uint8_t(colour >> shift); }

uint8_t Mixed(uint8_t from, uint8_t to, double weightOfTo)
{
    return uint8_t(std::lround(from + (to - from) * weightOfTo));
}

// Fills the area, inset by a pixel, from its lighter middle out to its own colour at
// the edge: the further a pixel is out along either axis, the more of the colour.
void DrawArea(wxImage& image, const TemplateArea& area, FrameSize frame)
{
    const double sx = double(image.GetWidth()) / frame.width;
    const double sy = double(image.GetHeight()) / frame.height;
    const int left = int(std::lround(area.x * sx)) + 1;
    const int top = int(std::lround(area.y * sy)) + 1;
    const int right = std::min(int(std::lround((area.x + area.width) * sx)) - 1, image.GetWidth());
    const int bottom = std::min(int(std::lround((area.y + area.height) * sy)) - 1, image.GetHeight());
    if (right <= left || bottom <= top)
        return;
    const double cx = (left + right) / 2.0, cy = (top + bottom) / 2.0;
    const double hx = (right - left) / 2.0, hy = (bottom - top) / 2.0;
    for (int y = std::max(top, 0); y < bottom; ++y)
        for (int x = std::max(left, 0); x < right; ++x) {
            const double out = std::min(1.0, std::max(std::abs(x + 0.5 - cx) / hx, std::abs(y + 0.5 - cy) / hy));
            const double weight = (1.0 - out) * kMiddleLightening;
            image.SetRGB(x, y, Mixed(Channel(area.colour, 16), 255, weight), Mixed(Channel(area.colour, 8), 255, weight),
                         Mixed(Channel(area.colour, 0), 255, weight));
            image.SetAlpha(x, y, 255);
        }
}

} // namespace

wxImage DrawTemplatePicture(const PlayerLayoutTemplate& t, int width, int height)
{
    wxImage image(std::max(width, 1), std::max(height, 1));
    image.InitAlpha();
    std::fill_n(image.GetAlpha(), size_t(image.GetWidth()) * image.GetHeight(), 0);
    const bool shown[] = {t.firstArea, t.secondStream || t.besideVideo, t.secondArea, t.companionPage};
    for (size_t n = 0; n < t.areas.size(); ++n)
        if (shown[n])
            DrawArea(image, t.areas[n], t.frame);
    return image;
}
