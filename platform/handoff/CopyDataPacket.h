#pragma once
// One hand-off message: a 16-byte kind tag (a GUID in its little-endian memory
// layout), a signed 32-bit data length and at most 1024 data bytes. The wire form is
// 20 + length bytes when data was placed, and the whole 1044-byte buffer (length 0)
// when none was.
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include <wx/string.h>

#include "platform/handoff/HandOffRecord.h"

enum class HandOffKind { OpenFile, TextCommand, Activate, Notify, Unknown };

class CopyDataPacket {
public:
    static constexpr size_t kHeaderSize = 20;
    static constexpr size_t kMaxData = 1024;
    static constexpr size_t kBufferSize = kHeaderSize + kMaxData;
    using Tag = std::array<uint8_t, 16>;

    // The tag bytes of a kind (Unknown has none: all zero).
    static Tag TagOf(HandOffKind kind);

    // An empty packet of kind: length 0, whole buffer on the wire.
    explicit CopyDataPacket(HandOffKind kind);

    static CopyDataPacket OpenFile(const HandOffRecord& record, bool* fits);
    // A text-command packet; fits is false (and the packet empty) when the text with
    // its terminator needs more than 1024 bytes.
    static CopyDataPacket TextCommand(const wxString& text, bool* fits);
    // Whether text with its terminator fits in a packet.
    static bool TextFits(const wxString& text);

    // Reads a packet received from another process. Nothing when it is shorter than
    // its header, its length is negative or over 1024, the bytes are fewer than the
    // length says, or there are more than a whole buffer.
    static std::optional<CopyDataPacket> Parse(std::span<const uint8_t> bytes);

    HandOffKind GetKind() const { return m_kind; }
    const Tag& GetTag() const { return m_tag; }
    std::span<const uint8_t> GetData() const { return {m_data.data(), m_data.size()}; }
    std::vector<uint8_t> ToBytes() const;

    // The open-file record, when this is an open-file packet whose data holds one.
    std::optional<HandOffRecord> GetRecord() const;
    // The text of a text-command packet, when its data holds a terminated text.
    std::optional<wxString> GetText() const;

private:
    HandOffKind m_kind;
    Tag m_tag{};
    std::vector<uint8_t> m_data;
};
