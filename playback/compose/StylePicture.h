#pragma once
// The pictures overlay objects are drawn from: a style's picture file, turned to the
// object's orientation and, for styles that take colours, recoloured with the
// object's two colours. Loaded pictures are kept by path, prepared ones by path and
// treatment, so a frame draws from memory. The same turning and recolouring serve
// the editor's variant list, so it shows what the frames show.
//
// Threads: the cache is shared by the render threads and the UI thread; it locks.
#include <cstdint>
#include <memory>

#include <wx/string.h>

#include "model/overlays/OverlayObject.h"
#include "model/overlays/OverlayPicture.h"

// The picture turned by rotate-and-flip type orientation: 0 to 3 turn it 0, 90, 180 and
// 270 degrees clockwise, 4 to 7 do the same and then mirror it left to right. Odd
// types swap width and height.
OverlayPicture OrientPicture(const OverlayPicture& picture, int orientation);
// Nine-slice margins of a picture after OrientPicture turned it the same way.
SliceMargins OrientMargins(const SliceMargins& margins, int orientation);
// Light parts take colourA, dark ones colourB (both 0xAARRGGBB, their alpha ignored);
// each pixel keeps its own alpha.
OverlayPicture RecolourPicture(const OverlayPicture& picture, uint32_t colourA, uint32_t colourB);

class StylePictureCache {
public:
    struct Treatment {
        int orientation = 0;
        bool recolour = false;
        uint32_t colourA = 0;
        uint32_t colourB = 0;
        bool operator==(const Treatment&) const = default;
    };

    static StylePictureCache& Instance();

    // The picture at path as read from its file; null when it cannot be read.
    std::shared_ptr<const OverlayPicture> Load(const wxString& path);
    // The same, turned and recoloured.
    std::shared_ptr<const OverlayPicture> Prepared(const wxString& path, const Treatment& treatment);
    // Forgets everything (a style's picture was replaced).
    void Clear();

private:
    struct Impl;
    StylePictureCache();
    ~StylePictureCache();
    std::unique_ptr<Impl> m_impl;
};
