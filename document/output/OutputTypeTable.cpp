/*
 * Finds the dialog filter and file extension of an output type in one table and applies the
 * extension to a path. Lookups go through RowOf, which falls back to the default row, so an
 * unknown type still gets a filter and "avi". The dotted extension is built from the plain one,
 * which keeps the two forms in step.
 */
#include "document/output/OutputTypeTable.h"

#include <array>

#include "document/DocumentIds.h"
#include "document/output/FileNameText.h"
#include "document/output/OutputType.h"
#include "resources/StringTable.h"

namespace {

struct TypeRow {
    uint32_t type;
    int filterStringId;
    const char* extension;
};

// Types not listed (Render, the render copies 1, 2 and 10, unknown ones) take the default row.
constexpr TypeRow kDefaultRow = {OutputType::Render, kStrFilterDefault, "avi"};
// Keep the count equal to the rows: a larger one would leave zeroed rows of type 0, which RowOf
// would return for Render instead of the default row.
constexpr std::array<TypeRow, 11> kRows = {{
    {OutputType::Encoder, kStrFilterEncoder, "wmv"},
    {OutputType::TimelineEncoder, kStrFilterTimelineEncoder, "asf"},
    {OutputType::FrameExport, kStrFilterFrameExport, "gif"},
    {OutputType::ScreenCodec, kStrFilterScreenCodec, "avi"},
    {OutputType::Movie, kStrFilterMovie, "mov"},
    {OutputType::Player, kStrFilterPlayer, "swf"},
    {OutputType::PlayerStream, kStrFilterPlayerStream, "flv"},
    {OutputType::Animation, kStrFilterAnimation, "mp3"},
    {OutputType::Mpeg4, kStrFilterMpeg4, "mp4"},
    {OutputType::AudioOnly, kStrFilterAudio, "mp3"},
    {OutputType::PlayerMpeg4, kStrFilterPlayerMpeg4, "mp4"},
}};

const TypeRow& RowOf(uint32_t type)
{
    for (const TypeRow& row : kRows)
        if (row.type == type)
            return row;
    return kDefaultRow;
}

} // namespace

void GetOutputFileFilter(uint32_t type, wxString* filter, wxString* dottedExtension, wxString* plainExtension)
{
    const TypeRow& row = RowOf(type);
    if (filter)
        *filter = LoadResourceString(row.filterStringId);
    if (dottedExtension)
        *dottedExtension = OutputDottedExtension(type);
    if (plainExtension)
        *plainExtension = OutputExtension(type);
}

wxString OutputExtension(uint32_t type)
{
    return RowOf(type).extension;
}

wxString OutputDottedExtension(uint32_t type)
{
    return "." + OutputExtension(type);
}

void SetOutputExtension(wxString& path, uint32_t type, bool replace)
{
    if (replace) {
        path = SetFileExtension(path, OutputExtension(type));
        return;
    }
    const wxString dotted = OutputDottedExtension(type);
    // For Mpeg4, "Clip.MP4" stays as it is, while "clip.avi" becomes "clip.avi.mp4".
    if (!path.Lower().EndsWith(dotted.Lower()))
        path += dotted;
}

