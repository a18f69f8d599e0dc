/*
 * Finds the INFO list and copies its chunks as pairs of id and text, cut at the first zero byte,
 * until the size limit is reached.
 */
#include "platform/avi/AviInfoList.h"

std::vector<AviInfoEntry> ReadAviInfoList(const RiffFile& file)
{
    std::vector<AviInfoEntry> entries;
    RiffChunk riff;
    RiffChunk info;
    if (!file.FindChild(nullptr, FourCC("RIFF"), 0, riff) || !file.FindChild(&riff, FourCC("LIST"), FourCC("INFO"), info))
        return entries;
    size_t taken = 4; // the list type
    file.ForEachChild(&info, [&](const RiffChunk& chunk) {
        // Counts 8 header bytes per chunk: a first chunk of 2036 bytes gives 4 + 8 + 2036 = 2048
        // and fits, one of 2037 does not. The check precedes the allocation sized by the chunk.
        taken += 8 + chunk.size;
        if (taken > kMaxAviInfoBytes)
            return false;
        std::string value(chunk.size, '\0');
        value.resize(file.ReadData(chunk, 0, value.data(), value.size()));
        value.resize(value.find('\0') == std::string::npos ? value.size() : value.find('\0'));
        entries.push_back({chunk.id, std::move(value)});
        return true;
    });
    return entries;
}
