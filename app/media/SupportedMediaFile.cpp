/*
 * Judges a path by its ending alone and never touches the disk, so a folder or a missing file can
 * pass too. SortDroppedFiles tests for folders itself for that reason.
 */
#include "app/media/SupportedMediaFile.h"

#include <array>

#include "document/output/OutputType.h"
#include "document/output/OutputTypeTable.h"
#include "model/media/RecordingNumber.h"

bool IsSupportedMediaFile(const wxString& path)
{
    // Built once, on the first call. The dot belongs to the comparison: it keeps a file named
    // "mypng" from passing as a PNG picture.
    static const std::array<wxString, 16> kExtensions = {
        wxT(".png"),
        wxT(".jpg"),
        wxT(".webm"),
        wxT(".bmp"),
        OutputDottedExtension(OutputType::FrameExport),
        OutputDottedExtension(OutputType::Render),
        wxT(".") + RecordingExtension,
        OutputDottedExtension(OutputType::Animation),
        OutputDottedExtension(OutputType::PlayerMpeg4),
        OutputDottedExtension(OutputType::Movie),
        wxT(".mpeg"),
        OutputDottedExtension(OutputType::TimelineEncoder),
        wxT(".wav"),
        OutputDottedExtension(OutputType::AudioOnly),
        OutputDottedExtension(OutputType::Player),
        wxT(".mkv"),
    };
    const wxString lower = path.Lower();
    for (const wxString& extension : kExtensions)
        if (lower.EndsWith(extension.Lower()))
            return true;
    return false;
}
