/*
 * Writes a picture file of an exact frame size, copying the source when it already fits and
 * otherwise scaling it onto a background and encoding it as PNG.
 */
#include "production/encoding/FittedImage.h"

#include <filesystem>
#include <fstream>

#include "document/output/FileNameText.h"
#include "document/assets/PictureImage.h"
#include "platform/files/PathHelpers.h"

bool WriteFittedImage(const wxString& source, const wxString& target, int width, int height, uint32_t background)
{
    std::optional<PictureImage> picture = PictureImage::FromFile(source);
    if (!picture || width <= 0 || height <= 0)
        return false;
    // Same size, not just the same pixel count: an 80 x 20 picture needs fitting into 40 x 40.
    if (picture->Width() == width && picture->Height() == height) {
        std::error_code error;
        // With the error code overload a failed copy comes back as false instead of an exception.
        std::filesystem::copy_file(ToFsPath(source), ToFsPath(target),
                                   std::filesystem::copy_options::overwrite_existing, error);
        return !error;
    }
    // Tested only on this path, because the bytes written below are PNG whatever the target is
    // called.
    if (GetFileExtension(target).Lower() != "png")
        return false;
    const std::vector<uint8_t> bytes = picture->FittedInto(width, height, background).ToPngBytes();
    std::ofstream out(ToFsPath(target), std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Writing no bytes is no stream error, so an empty encoding result is tested separately.
    return !bytes.empty() && out.good();
}
