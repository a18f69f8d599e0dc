#pragma once
// Reads the text of a MarkupDocument where it lies, in one pass: names and values are
// decoded in the text itself and kept as places in it, so a parse costs a small record
// per item and nothing per character. The text must be well-formed XML (elements,
// attributes, text, comments, character data and processing instructions, several
// elements at the outer level allowed); document type declarations, entity references
// other than the five predefined ones and character references to valid characters,
// and nesting deeper than markup::kMaxDepth are refused.
//
// Items are the elements "e", "v" and "b" reached through "e" elements alone, in text
// order; everything else is checked and passed over. A value's or a block's text is
// its first run of text (a run of white space only counts when it is the element's
// whole content); processing instructions at the outer level are header lines.
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

enum class MarkupItemKind : uint8_t { Element, Value, Block };

// Places are offsets into the parsed text, which is below 4 GiB.
struct MarkupItem {
    uint32_t nameAt;
    uint32_t nameLength;
    uint32_t valueAt;
    uint32_t valueLength;
    int32_t end;  // index just past the item and everything inside it
    int32_t type; // MarkupValueType code of a value, else 0
    MarkupItemKind kind;
    bool removed;
    uint16_t nameId = 0; // left to the reader: its number for the name, if it keeps one
};

struct MarkupHeader {
    uint32_t nameAt;
    uint32_t nameLength;
    uint32_t valueAt;
    uint32_t valueLength;
};

// Parses text, changing it; false when it is not well-formed (what was read is then
// of no use). The byte after text must be readable and 0, as std::string keeps it.
bool ParseMarkupInPlace(std::span<char> text, std::vector<MarkupItem>& items, std::vector<MarkupHeader>& headers);
