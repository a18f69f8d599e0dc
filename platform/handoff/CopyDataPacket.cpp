/*
 * Builds hand-off messages, turns them into wire bytes and reads them back. The factories fill the
 * data from a record or a text and report through fits whether it had room; ToBytes puts the tag,
 * length and data in a row. Parse checks sizes before it copies anything, then finds the kind from
 * the tag. GetRecord and GetText decode the data later, so a parsed packet can still yield
 * neither.
 */
#include "platform/handoff/CopyDataPacket.h"

#include <algorithm>

#include "platform/base/ByteOrder.h"
#include "platform/handoff/Utf16Text.h"

namespace {

struct Guid {
    uint32_t data1;
    uint16_t data2;
    uint16_t data3;
    std::array<uint8_t, 8> data4;
};

struct KindTag {
    HandOffKind kind;
    Guid guid;
};

constexpr KindTag kKindTags[] = {
    {HandOffKind::OpenFile, {0xC747C9B8, 0xD581, 0x4C34, {0x8A, 0x5E, 0xDF, 0xAA, 0x48, 0x42, 0x50, 0x20}}},
    {HandOffKind::TextCommand, {0xDAF0C9C1, 0xC5B0, 0x49E8, {0xB2, 0x3C, 0x09, 0x9C, 0x0B, 0x27, 0xF4, 0x03}}},
    {HandOffKind::Activate, {0xB45138D8, 0x3311, 0x4C61, {0x89, 0xB5, 0x48, 0x5C, 0x53, 0xE3, 0x6B, 0x07}}},
    {HandOffKind::Notify, {0xF7AB4AD1, 0x7D83, 0x4C20, {0xB8, 0x91, 0xB7, 0xC6, 0x0C, 0xEF, 0xEC, 0x99}}},
};

CopyDataPacket::Tag ToTag(const Guid& guid)
{
    // The first three fields are written low byte first and the last eight bytes as they stand:
    // 0xC747C9B8 becomes B8 C9 47 C7.
    CopyDataPacket::Tag tag{};
    PutLe32(tag.data(), guid.data1);
    PutLe16(tag.data() + 4, guid.data2);
    PutLe16(tag.data() + 6, guid.data3);
    std::copy(guid.data4.begin(), guid.data4.end(), tag.begin() + 8);
    return tag;
}

HandOffKind KindOf(const CopyDataPacket::Tag& tag)
{
    for (const KindTag& entry : kKindTags)
        if (ToTag(entry.guid) == tag)
            return entry.kind;
    return HandOffKind::Unknown;
}

std::vector<uint8_t> TextBytes(const wxString& text)
{
    std::vector<uint16_t> units = ToUtf16(text);
    units.push_back(0);
    std::vector<uint8_t> bytes(2 * units.size());
    PutUtf16Le(bytes.data(), units);
    return bytes;
}

} // namespace

CopyDataPacket::Tag CopyDataPacket::TagOf(HandOffKind kind)
{
    for (const KindTag& entry : kKindTags)
        if (entry.kind == kind)
            return ToTag(entry.guid);
    return {};
}

CopyDataPacket::CopyDataPacket(HandOffKind kind) : m_kind(kind), m_tag(TagOf(kind)) {}

CopyDataPacket CopyDataPacket::OpenFile(const HandOffRecord& record, bool* fits)
{
    CopyDataPacket packet(HandOffKind::OpenFile);
    const auto bytes = record.Encode();
    *fits = bytes.has_value();
    if (bytes)
        packet.m_data.assign(bytes->begin(), bytes->end());
    return packet;
}

bool CopyDataPacket::TextFits(const wxString& text)
{
    // Each unit takes two bytes and the terminator one unit: 511 units need 2 * 512 = 1024 bytes
    // and fit, 512 do not.
    return 2 * (ToUtf16(text).size() + 1) <= kMaxData;
}

CopyDataPacket CopyDataPacket::TextCommand(const wxString& text, bool* fits)
{
    CopyDataPacket packet(HandOffKind::TextCommand);
    *fits = TextFits(text);
    if (*fits)
        packet.m_data = TextBytes(text);
    return packet;
}

std::vector<uint8_t> CopyDataPacket::ToBytes() const
{
    // Sizes follow the data: a 540-byte record makes 560 bytes, a packet without data the full
    // 1044, zero-filled after the header.
    std::vector<uint8_t> bytes(m_data.empty() ? kBufferSize : kHeaderSize + m_data.size(), 0);
    std::copy(m_tag.begin(), m_tag.end(), bytes.begin());
    PutLe32(bytes.data() + 16, static_cast<uint32_t>(m_data.size()));
    std::copy(m_data.begin(), m_data.end(), bytes.begin() + kHeaderSize);
    return bytes;
}

std::optional<CopyDataPacket> CopyDataPacket::Parse(std::span<const uint8_t> bytes)
{
    if (bytes.size() < kHeaderSize || bytes.size() > kBufferSize)
        return std::nullopt;
    const int32_t length = static_cast<int32_t>(GetLe32(bytes.data() + 16));
    // Bytes beyond the stated length are accepted and ignored, as a packet without data arrives
    // with a whole buffer behind its header.
    if (length < 0 || static_cast<size_t>(length) > kMaxData || kHeaderSize + length > bytes.size())
        return std::nullopt;
    Tag tag;
    std::copy_n(bytes.begin(), tag.size(), tag.begin());
    CopyDataPacket packet(KindOf(tag));
    // For an unknown kind the constructor leaves a zero tag, so the received one is stored to keep
    // it readable through GetTag.
    packet.m_tag = tag;
    packet.m_data.assign(bytes.begin() + kHeaderSize, bytes.begin() + kHeaderSize + length);
    return packet;
}

std::optional<HandOffRecord> CopyDataPacket::GetRecord() const
{
    if (m_kind != HandOffKind::OpenFile)
        return std::nullopt;
    return HandOffRecord::Decode(GetData());
}

std::optional<wxString> CopyDataPacket::GetText() const
{
    if (m_kind != HandOffKind::TextCommand)
        return std::nullopt;
    return ReadZeroTerminatedUtf16(GetData());
}
