/*
 * Writes an identifying mark into the main header of an existing AVI file, in place and without
 * moving any data. The layout is checked completely before the first write, so a file of another
 * shape is refused unchanged.
 */
#include "production/format/AviFileMark.h"

#include <cstring>

#include "platform/avi/AviErrors.h"
#include "platform/avi/RiffFile.h"
#include "platform/base/ByteOrder.h"

namespace {

constexpr uint64_t kMainHeaderDataOffset = 32;
constexpr uint32_t kMarkOffsetInMainHeader = 40; // the first reserved word, byte 72 of the file
constexpr uint32_t kMainHeaderMinimumSize = 56;

// The standard layout: RIFF "AVI " > LIST "hdrl" > "avih" as the first chunks.
bool HasStandardMainHeader(const RiffFile& file, RiffChunk& mainHeader)
{
    RiffChunk riff, headers;
    // The offsets demand that nothing lies in between: the RIFF header takes 12 bytes, the LIST
    // header 12 more, and the "avih" chunk header 8, which puts its data at byte 32.
    return file.FindChild(nullptr, FourCC("RIFF"), 0, riff) && riff.headerOffset == 0 &&
           riff.listType == FourCC("AVI ") && file.FindChild(&riff, FourCC("LIST"), 0, headers) &&
           headers.headerOffset == 12 && headers.listType == FourCC("hdrl") &&
           file.FindChild(&headers, FourCC("avih"), 0, mainHeader) &&
           mainHeader.DataOffset() == kMainHeaderDataOffset && mainHeader.size >= kMainHeaderMinimumSize;
}

} // namespace

HResult MarkAviHeader(const wxString& path, uint32_t markValue)
{
    RiffFile file;
    const HResult opened = file.Open(path, RiffFile::Access::ReadWrite);
    if (Failed(opened))
        return opened;
    RiffChunk mainHeader;
    if (!HasStandardMainHeader(file, mainHeader))
        return kAviErrorBadFormat;
    uint8_t head[6];
    std::memcpy(head, "KRX ", 4);
    head[4] = 1;
    head[5] = 0;
    uint8_t value[4];
    PutLe32(value, markValue);
    // The six bytes at 40 and the value at 48 leave bytes 46 and 47 of the header alone. The value
    // is not written if the first write fails.
    return file.WriteData(mainHeader, kMarkOffsetInMainHeader, head, sizeof head) &&
                   file.WriteData(mainHeader, kMarkOffsetInMainHeader + 8, value, sizeof value)
               ? S_OK
               : E_FAIL;
}
