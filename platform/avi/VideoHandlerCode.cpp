/*
 * Goes down the AVI tree from the "AVI " form through "hdrl" and each "strl" to its "strh", and
 * takes the handler from the first stream of type "vids", writing *handler only when it returns
 * true.
 */
#include "platform/avi/VideoHandlerCode.h"

#include "platform/avi/RiffFile.h"
#include "platform/base/ByteOrder.h"

bool GetVideoHandlerCode(const wxString& path, uint32_t* handler)
{
    RiffFile file;
    if (file.Open(path, RiffFile::Access::Read) != S_OK)
        return false;
    RiffChunk riff;
    RiffChunk headers;
    if (!file.FindChild(nullptr, FourCC("RIFF"), FourCC("AVI "), riff) ||
        !file.FindChild(&riff, FourCC("LIST"), FourCC("hdrl"), headers))
        return false;
    bool found = false;
    file.ForEachChild(&headers, [&](const RiffChunk& streamList) {
        RiffChunk streamHeader;
        if (streamList.id != FourCC("LIST") || streamList.listType != FourCC("strl") ||
            !file.FindChild(&streamList, FourCC("strh"), 0, streamHeader))
            return true;
        // The stream header begins with two four-byte codes, the type and then the handler, so
        // these eight bytes are enough.
        uint8_t typeAndHandler[8] = {};
        if (file.ReadData(streamHeader, 0, typeAndHandler, sizeof typeAndHandler) != sizeof typeAndHandler ||
            GetLe32(typeAndHandler) != FourCC("vids"))
            return true;
        *handler = GetLe32(typeAndHandler + 4);
        found = true;
        return false;
    });
    return found;
}
