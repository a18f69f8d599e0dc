/*
 * Computes the strip's rectangles from top to bottom, carrying a running y that the buttons are
 * then centred below. PreferredHeight reuses the same placement, so the title and description
 * spacing is defined once.
 */
#include "ui/toolkit/core/HeaderStripLayout.h"

#include <algorithm>

int HeaderStripLayout::RowWidth() const
{
    // With no layout width, a client width of 300 and edge 2 give 280; the result never drops
    // below 100 here.
    return layoutWidth > 0 ? layoutWidth : std::max(100, clientWidth - 10 * edge);
}

HeaderStripLayout::Placement HeaderStripLayout::Place() const
{
    Placement placed;
    placed.title = {0, 0, clientWidth, kTitleHeight};
    const int rowWidth = RowWidth();
    int y = placed.title.Bottom() + edge;
    placed.description = {0, y, description.width, description.height};
    if (description.width > 0 && description.height > 0)
        y = placed.description.Bottom();
    const auto centred = [&](const StripSize& size, int x) {
        // For a client height of 80, a button of 20 and y at 23, the top is 81 / 2 = 40.
        return PixelRect{x, (clientHeight - size.height + y - 2) / 2, size.width, size.height};
    };
    if (single) {
        placed.single = centred(*single, rowWidth - single->width);
    } else if (pairMain && pairOther) {
        placed.pairMain = centred(*pairMain, rowWidth - pairMain->width);
        // The second button sits three edges left of the main one and shares its top, even if
        // their heights differ.
        placed.pairOther = PixelRect{rowWidth - 3 * edge - pairOther->width - pairMain->width, placed.pairMain->y,
                                     pairOther->width, pairOther->height};
    }
    if (hinted)
        placed.hinted = centred(*hinted, 3 * edge);
    return placed;
}

int HeaderStripLayout::PreferredHeight() const
{
    // The two bottoms read below do not depend on clientHeight, so it need not be known yet.
    const Placement placed = Place();
    const bool describes = description.width > 0 && description.height > 0;
    int height = describes ? placed.description.Bottom() : hasTitle ? placed.title.Bottom() : 0;
    if (pairMain)
        height += pairMain->height;
    else if (single)
        height += single->height;
    else if (describes)
        height += description.height;
    return height + 5 * edge;
}
