#pragma once
// The keys of the colour grids: the cursor keys as grid moves, Enter and Space as
// the pick.
#include <optional>

#include <wx/defs.h>

#include "ui/toolkit/core/ColourGrid.h"

inline std::optional<GridKey> ToGridKey(int keyCode)
{
    switch (keyCode) {
    case WXK_LEFT:
        return GridKey::Left;
    case WXK_RIGHT:
        return GridKey::Right;
    case WXK_UP:
        return GridKey::Up;
    case WXK_DOWN:
        return GridKey::Down;
    default:
        return std::nullopt;
    }
}

inline bool IsPickKey(int keyCode)
{
    return keyCode == WXK_RETURN || keyCode == WXK_NUMPAD_ENTER || keyCode == WXK_SPACE;
}
