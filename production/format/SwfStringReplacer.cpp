/*
 * Finds the constants that push actions use in a movie's scripts and overwrites them in the file.
 * ReplaceSwfStrings loads the movie, FindSwfStringPatches runs an ActionVisitor over its tags, and
 * the patches are then written at their offsets. The visitor holds the current constant pool while
 * it walks a tag's actions, so a push is resolved against the pool read before it. Offsets into
 * the movie's bytes serve as file offsets, which holds only for an uncompressed file.
 */
#include "production/format/SwfStringReplacer.h"

#include <functional>

#include "production/format/FileBitStream.h"
#include "production/format/MemoryBitStream.h"
#include "production/format/SwfStreamUtils.h"

namespace {

constexpr uint16_t kDoActionTag = 12;
constexpr uint16_t kDefineSpriteTag = 39;
constexpr uint16_t kDoInitActionTag = 59;
constexpr uint8_t kConstantPoolAction = 0x88;
constexpr uint8_t kPushAction = 0x96;
// Bounds the recursion of VisitTags: tags at depth 8 are still visited, but sprites among them are
// not entered.
constexpr int kMaxSpriteDepth = 8;

struct Constant {
    uint64_t offset;
    std::string text;
};

class ActionVisitor {
public:
    ActionVisitor(const SwfMovie& movie, const std::map<std::string, std::string>& values)
        : m_movie(movie), m_values(values)
    {
    }

    void VisitTags(const std::vector<SwfTag>& tags, int depth)
    {
        for (const SwfTag& tag : tags) {
            // The two bytes skipped in a DoInitAction tag are the sprite id, the four in a
            // DefineSprite tag its id and frame count. A sprite whose tags do not parse is passed
            // over and the walk goes on.
            const uint64_t end = tag.dataOffset + tag.length;
            if (tag.code == kDoActionTag)
                VisitActions(tag.dataOffset, end);
            else if (tag.code == kDoInitActionTag && tag.length >= 2)
                VisitActions(tag.dataOffset + 2, end);
            else if (tag.code == kDefineSpriteTag && tag.length >= 4 && depth < kMaxSpriteDepth)
                if (auto inner = ReadSwfTags(m_movie.bytes, tag.dataOffset + 4, end))
                    VisitTags(*inner, depth + 1);
        }
    }

    std::vector<SwfConstantPatch> Take() { return std::move(m_patches); }

private:
    void VisitActions(uint64_t from, uint64_t end)
    {
        MemoryBitStream stream(std::vector<uint8_t>(m_movie.bytes.begin() + static_cast<ptrdiff_t>(from),
                                                    m_movie.bytes.begin() + static_cast<ptrdiff_t>(end)));
        // A pool does not carry over from one action tag to the next.
        m_pool.clear();
        try {
            while (stream.Position() < stream.Length()) {
                const uint8_t code = stream.ReadByte();
                if (code == 0)
                    break;
                // Codes below 0x80 have no length field and no data.
                if (code < 0x80)
                    continue;
                const uint16_t length = ReadU16(stream);
                const uint64_t actionEnd = stream.Position() + length;
                if (actionEnd > stream.Length())
                    break;
                if (code == kConstantPoolAction)
                    ReadPool(stream, from, actionEnd);
                else if (code == kPushAction)
                    ReadPush(stream, actionEnd);
                // Moves to the end the action's length gives, wherever the readers above stopped,
                // so the next code is read from the right place.
                stream.Seek(actionEnd);
            }
        } catch (const SwfStreamError&) {
            // A damaged action ends the walk of its tag.
        }
    }

    void ReadPool(MemoryBitStream& stream, uint64_t base, uint64_t actionEnd)
    {
        m_pool.clear();
        const uint16_t count = ReadU16(stream);
        for (uint16_t i = 0; i < count && stream.Position() < actionEnd; ++i) {
            // Braces evaluate left to right, so the position is taken before the string is read.
            // base turns it from an offset in the tag's copy into one in the movie.
            Constant constant{base + stream.Position(), ReadNarrowString(stream)};
            if (stream.Position() > actionEnd)
                break;
            m_pool.push_back(std::move(constant));
        }
    }

    void ReadPush(MemoryBitStream& stream, uint64_t actionEnd)
    {
        static constexpr int kPayloadBytes[] = {-1, 4, 0, 0, 1, 1, 8, 4, 1, 2}; // -1: zero-terminated
        while (stream.Position() < actionEnd) {
            const uint8_t type = stream.ReadByte();
            // An unknown type has no known size, so the rest of the action cannot be split into
            // values.
            if (type > 9)
                return;
            if (type == 0) {
                ReadNarrowString(stream);
            } else if (type == 8 || type == 9) {
                const size_t index = type == 8 ? stream.ReadByte() : ReadU16(stream);
                if (stream.Position() > actionEnd)
                    return; // the index would be the next action's bytes
                Use(index);
            } else {
                stream.Skip(static_cast<uint64_t>(kPayloadBytes[type]));
            }
        }
    }

    // A constant pushed twice yields two equal patches, and the second write repeats the first. An
    // index outside the pool is ignored.
    void Use(size_t index)
    {
        if (index >= m_pool.size())
            return;
        const Constant& constant = m_pool[index];
        const auto value = m_values.find(constant.text);
        if (value == m_values.end() || value->second.size() > constant.text.size())
            return;
        // A 7-byte constant "%TITLE%" with the value "Demo" becomes "Demo" and three spaces; a
        // value of 8 bytes has already been turned away.
        std::string bytes = value->second;
        bytes.resize(constant.text.size(), ' ');
        m_patches.push_back({constant.offset, std::move(bytes)});
    }

    const SwfMovie& m_movie;
    const std::map<std::string, std::string>& m_values;
    std::vector<Constant> m_pool;
    std::vector<SwfConstantPatch> m_patches;
};

} // namespace

std::vector<SwfConstantPatch> FindSwfStringPatches(const SwfMovie& movie, const SwfStringPairs& pairs)
{
    std::map<std::string, std::string> values;
    for (const auto& [key, value] : pairs) {
        const std::string text(value.utf8_str());
        // A key given twice keeps its last value. Texts are held as UTF-8, so the later length
        // test counts bytes.
        values[std::string(key.utf8_str())] = text.empty() ? std::string(" ") : text;
    }
    ActionVisitor visitor(movie, values);
    visitor.VisitTags(movie.tags, 0);
    return visitor.Take();
}

HResult ReplaceSwfStrings(const wxString& path, const SwfStringPairs& pairs, int* replaced)
{
    if (replaced)
        *replaced = 0;
    const std::optional<SwfMovie> movie = LoadSwfFile(path);
    if (!movie || movie->compressed)
        return E_FAIL;
    const std::vector<SwfConstantPatch> patches = FindSwfStringPatches(*movie, pairs);
    // With nothing to patch, the file is not opened for writing.
    if (patches.empty())
        return S_OK;
    FileBitStream file;
    const HResult opened = file.Open(path, FileBitStream::Mode::ReadWrite);
    if (Failed(opened))
        return opened;
    try {
        for (const SwfConstantPatch& patch : patches) {
            file.Seek(patch.offset);
            for (char c : patch.bytes)
                file.WriteByte(static_cast<uint8_t>(c));
        }
    } catch (const SwfStreamError&) {
        return E_FAIL;
    }
    if (!file.Close())
        return E_FAIL;
    // Set only once the file has closed without error; a failure leaves it 0.
    if (replaced)
        *replaced = static_cast<int>(patches.size());
    return S_OK;
}
