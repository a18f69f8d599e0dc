#pragma once
// Writes a rendered frame as a picture file whose format follows the file's extension:
// .png, .jpg/.jpeg, .bmp and .tif/.tiff. The file is written beside the target under a
// temporary name and renamed over it, so a failed write leaves an old file intact.
#include <wx/string.h>

#include "platform/base/HResult.h"
#include "platform/media/probe/RgbFrame.h"

class ImageFileWriter {
public:
    // Whether the path's extension names a format that can be written.
    static bool CanWrite(const wxString& path);
    // E_INVALIDARG for an empty frame or an extension without encoder, E_FAIL when
    // encoding or writing fails; error says what went wrong.
    static HResult Write(const RgbFrame& frame, const wxString& path, wxString* error = nullptr);
};
