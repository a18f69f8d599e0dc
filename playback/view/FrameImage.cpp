/*
 * Repacks a 32-bit frame into the three-byte pixels of a wxImage of equal size, dropping the top
 * byte.
 */
#include "playback/view/FrameImage.h"

wxImage ImageOfFrame(const RgbFrame& frame)
{
    // The buffer is not cleared, since the loops write every byte.
    wxImage image(frame.Width(), frame.Height(), false);
    unsigned char* rgb = image.GetData();
    for (int y = 0; y < frame.Height(); ++y) {
        const uint32_t* row = frame.Row(y);
        for (int x = 0; x < frame.Width(); ++x, rgb += 3) {
            rgb[0] = static_cast<unsigned char>(row[x] >> 16);
            rgb[1] = static_cast<unsigned char>(row[x] >> 8);
            rgb[2] = static_cast<unsigned char>(row[x]);
        }
    }
    return image;
}
