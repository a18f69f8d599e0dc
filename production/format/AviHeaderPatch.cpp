/*
 * Corrects two fields of a finished AVI file in place: the first stream's frame rate and the
 * second stream's audio format tag. PatchAviHeader walks down from RIFF to the header list and its
 * stream lists, and hands each stream to its helper.
 */
#include "production/format/AviHeaderPatch.h"

#include <cmath>

#include "platform/avi/RiffFile.h"
#include "platform/base/ByteOrder.h"

namespace {

// In the data of a stream header ("strh"), dwScale at 20 and dwRate right after it.
constexpr uint32_t kScaleOffset = 20;
constexpr uint16_t kFormatTagToReplace = 0x0700;
constexpr uint16_t kMp3FormatTag = 0x0055;

void PatchStreamRate(RiffFile& file, const RiffChunk& streamList, uint32_t rate)
{
    RiffChunk header;
    if (!file.FindChild(&streamList, FourCC("strh"), 0, header))
        return;
    uint8_t scaleAndRate[8];
    // Scale and rate are neighbours and mean rate divided by scale, so they go out in one write; a
    // new rate beside an old scale would give a wrong speed.
    PutLe32(scaleAndRate, 1);
    PutLe32(scaleAndRate + 4, rate);
    file.WriteData(header, kScaleOffset, scaleAndRate, sizeof scaleAndRate); // both or neither
}

void PatchAudioFormatTag(RiffFile& file, const RiffChunk& streamList)
{
    RiffChunk format;
    uint8_t tag[2];
    if (!file.FindChild(&streamList, FourCC("strf"), 0, format) || file.ReadData(format, 0, tag, 2) != 2 ||
        GetLe16(tag) != kFormatTagToReplace)
        return;
    PutLe16(tag, kMp3FormatTag);
    file.WriteData(format, 0, tag, 2);
}

} // namespace

void PatchAviHeader(const wxString& path, double rate)
{
    // Written as a negated range so that NaN fails too. The upper limit is 2^32, beyond which the
    // cast to uint32_t would be undefined.
    if (!(rate >= 1.0 && rate < 4294967296.0))
        return;
    RiffFile file;
    RiffChunk riff, headers, firstStream, secondStream;
    if (Failed(file.Open(path, RiffFile::Access::ReadWrite)) || !file.FindChild(nullptr, FourCC("RIFF"), 0, riff) ||
        !file.FindChild(&riff, FourCC("LIST"), FourCC("hdrl"), headers) ||
        !file.FindChild(&headers, FourCC("LIST"), FourCC("strl"), firstStream))
        return;
    PatchStreamRate(file, firstStream, static_cast<uint32_t>(std::trunc(rate)));
    // The search resumes behind the first stream list; from the start it would find that one
    // again.
    if (file.FindChild(&headers, FourCC("LIST"), FourCC("strl"), secondStream, firstStream.NextOffset()))
        PatchAudioFormatTag(file, secondStream);
}
