/*
 * Pure rectangle arithmetic for centring a scaled picture in a client area and placing an editor
 * over a list item.
 */
#include "ui/toolkit/core/PictureFit.h"

#include <algorithm>

PixelRect FitPicture(const PixelRect& client, int pictureWidth, int pictureHeight)
{
    if (pictureWidth <= 0 || pictureHeight <= 0)
        return {0, 0, 1, 1};
    // A picture of 800 x 400 in a client of 400 x 300 gets the smaller factor, 0.5, and becomes
    // 400 x 200.
    const double scale = std::min({static_cast<double>(client.width) / pictureWidth,
                                   static_cast<double>(client.height) / pictureHeight, 1.0});
    const int width = static_cast<int>(pictureWidth * scale), height = static_cast<int>(pictureHeight * scale);
    return {(client.x + client.Right() - width) / 2, (client.y + client.Bottom() - height) / 2, width, height};
}

PixelRect ItemEditorRect(const PixelRect& item, int leftIndent)
{
    // With x 10, width 100 and indent 20 the result is x 29, width 81: the right edge stays at
    // 110.
    return {item.x - 1 + leftIndent, item.y - 1, item.width + 2 - leftIndent - 1, item.height + 2};
}
