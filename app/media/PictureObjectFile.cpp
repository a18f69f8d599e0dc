/*
 * Decodes a picture file and wraps it from the inside out: pixels in a picture, the picture in a
 * keyframe, the keyframe in an object. Each layer is moved into the next, so the caller ends up
 * owning the whole chain.
 */
#include "app/media/PictureObjectFile.h"

#include <wx/filename.h>
#include <wx/image.h>
#include <wx/log.h>

#include "model/overlays/OverlayObjectD.h"

std::unique_ptr<OverlayObject> MakePictureObject(const wxString& path)
{
    wxImage image;
    {
        wxLogNull quiet; // an unreadable file is answered with null
        // The image handlers have to be registered before LoadFile can recognise a format; a
        // missing PNG handler is the sign that this has not happened.
        if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
            wxInitAllImageHandlers();
        if (!image.LoadFile(path) || !image.IsOk())
            return nullptr;
    }
    auto picture = std::make_unique<OverlayPicture>();
    picture->width = image.GetWidth();
    picture->height = image.GetHeight();
    picture->pixels.resize(static_cast<size_t>(picture->width) * static_cast<size_t>(picture->height));
    const unsigned char* rgb = image.GetData();
    const unsigned char* alpha = image.HasAlpha() ? image.GetAlpha() : nullptr;
    for (size_t index = 0; index < picture->pixels.size(); ++index) {
        const uint32_t a = alpha ? alpha[index] : 0xFF;
        // Alpha sits in the top byte, then red, green and blue: opaque 255, 128, 0 becomes
        // 0xFFFF8000. A picture without an alpha channel is fully opaque.
        picture->pixels[index] =
            (a << 24) | (uint32_t{rgb[3 * index]} << 16) | (uint32_t{rgb[3 * index + 1]} << 8) | rgb[3 * index + 2];
    }
    auto keyframe = std::make_unique<OverlayKeyframe>();
    keyframe->picture = std::move(picture);
    auto object = std::make_unique<OverlayObjectD>();
    object->name = wxFileName(path).GetName();
    object->AddKeyframe(std::move(keyframe));
    return object;
}
