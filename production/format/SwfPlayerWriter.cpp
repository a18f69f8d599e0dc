/*
 * Builds the player movie front to back in a memory stream: header, setup tags, images, the action
 * that names the video, then the frames and the end tag. WriteSwfPlayer sets the order and the
 * helpers write single pieces. ownMovie is only read, and must stay valid for the length of the
 * call.
 */
#include "production/format/SwfPlayerWriter.h"

#include <algorithm>
#include <cmath>

#include "production/format/MemoryBitStream.h"
#include "production/format/SwfStreamUtils.h"

namespace {

enum TagCode : uint16_t {
    kEnd = 0,
    kShowFrame = 1,
    kSetBackgroundColor = 9,
    kDoAction = 12,
    kDefineBitsJpeg2 = 21,
    kFileAttributes = 69,
    kMetadata = 77,
};
constexpr int kTwipsPerPixel = 20;
constexpr uint8_t kActionPush = 0x96;
constexpr uint8_t kActionSetVariable = 0x1D;
constexpr uint8_t kPushString = 0;

// Uses the long header for short data too, so a copied tag may take more bytes than in its own
// movie.
void WriteTag(MemoryBitStream& out, uint16_t code, const std::vector<uint8_t>& data)
{
    WriteLongTagHeader(out, code, static_cast<uint32_t>(data.size()));
    for (const uint8_t byte : data)
        out.WriteByte(byte);
}

void AppendString(std::vector<uint8_t>& data, const std::string& text)
{
    data.insert(data.end(), text.begin(), text.end());
    data.push_back(0);
}

// The stage rectangle: a bit count, then Xmin, Xmax, Ymin, Ymax in twips.
void WriteStage(MemoryBitStream& out, int width, int height)
{
    const uint32_t xMax = static_cast<uint32_t>(std::max(1, width)) * kTwipsPerPixel;
    const uint32_t yMax = static_cast<uint32_t>(std::max(1, height)) * kTwipsPerPixel;
    // 12800 twips (640 pixels) need 14 bits, and the sign bit added below makes 15.
    int bits = 1;
    while ((std::max(xMax, yMax) >> bits) != 0)
        ++bits;
    ++bits; // signed fields
    out.WriteBits(static_cast<uint32_t>(bits), 5);
    out.WriteBits(0, bits);
    out.WriteBits(xMax, bits);
    out.WriteBits(0, bits);
    out.WriteBits(yMax, bits);
    out.FlushBits();
}

} // namespace

std::vector<uint8_t> WriteSwfPlayer(const SwfPlayerMovie& movie)
{
    MemoryBitStream out;
    for (const char c : {'F', 'W', 'S'})
        out.WriteByte(static_cast<uint8_t>(c));
    out.WriteByte(SwfPlayerMovie::kVersion);
    WriteU32(out, 0); // the length, written at the end
    WriteStage(out, movie.width, movie.height);
    const double rate = movie.ownMovie ? movie.ownMovie->frameRate / 256.0 : movie.frameRate;
    // The rate is stored as 8.8 fixed point: 29.97 gives 7672. The clamp raises a zero rate to 1
    // and keeps a large one from wrapping.
    WriteU16(out, static_cast<uint16_t>(std::clamp(std::lround(rate * 256.0), 1L, 0xFFFFL)));
    WriteU16(out, movie.ownMovie ? std::max<uint16_t>(1, movie.ownMovie->frameCount) : 1);

    // SWF 8 expects the file attributes tag before the others.
    WriteTag(out, kFileAttributes, {0, 0, 0, 0});
    std::vector<uint8_t> metadata;
    AppendString(metadata, movie.configuration);
    WriteTag(out, kMetadata, metadata);
    WriteTag(out, kSetBackgroundColor, {0, 0, 0});
    for (const SwfImageAsset& image : movie.images) {
        std::vector<uint8_t> data = {static_cast<uint8_t>(image.characterId & 0xFF),
                                     static_cast<uint8_t>(image.characterId >> 8)};
        data.insert(data.end(), image.bytes.begin(), image.bytes.end());
        WriteTag(out, kDefineBitsJpeg2, data);
    }
    if (!movie.videoName.empty()) {
        // push "video", push name, set variable, end of actions
        std::vector<uint8_t> push = {kPushString};
        AppendString(push, "video");
        push.push_back(kPushString);
        AppendString(push, movie.videoName);
        // The push action's 16-bit length covers both strings with their type bytes and
        // terminators: 9 bytes plus the name, so 18 for a name of 9 bytes.
        std::vector<uint8_t> actions = {kActionPush, static_cast<uint8_t>(push.size() & 0xFF),
                                        static_cast<uint8_t>(push.size() >> 8)};
        actions.insert(actions.end(), push.begin(), push.end());
        // This action pops the value and then the variable's name, which is why "video" is pushed
        // first.
        actions.push_back(kActionSetVariable);
        actions.push_back(0);
        WriteTag(out, kDoAction, actions);
    }
    if (movie.ownMovie) {
        for (const SwfTag& tag : movie.ownMovie->tags) {
            // The player writes its own version of these tags, and a copied end tag would cut off
            // what follows it.
            if (tag.code == kEnd || tag.code == kFileAttributes || tag.code == kSetBackgroundColor ||
                tag.code == kMetadata)
                continue;
            const auto begin = movie.ownMovie->bytes.begin() + static_cast<ptrdiff_t>(tag.dataOffset);
            WriteTag(out, tag.code, std::vector<uint8_t>(begin, begin + tag.length));
        }
    } else {
        // One show-frame tag matches the frame count of 1 written in the header.
        WriteTag(out, kShowFrame, {});
    }
    WriteTag(out, kEnd, {});
    // Comes after the end tag, because the length covers the whole file, header included.
    WriteU32At(out, 4, static_cast<uint32_t>(out.Length()));
    return out.Take();
}
