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

// Places are offsets into the parsed text, which is below 4 GiB. A large document
// holds millions of items, so an item is kept to 20 bytes: its name is a number the
// caller gives (see MarkupNameNumbers), not a place in the text.
struct MarkupItem {
    uint32_t valueAt;
    uint32_t valueLength;
    int32_t end;  // index just past the item and everything inside it
    int32_t type; // MarkupValueType code of a value, else 0
    uint32_t nameId : 29;
    MarkupItemKind kind : 2;
    uint32_t removed : 1;
};
static_assert(sizeof(MarkupItem) == 20);

// Numbers names as the parser meets them; the same name always gets the same number.
class MarkupNameNumbers {
public:
    static constexpr uint32_t kMaxNameId = (1u << 29) - 1;
    virtual uint32_t NumberOf(std::string_view name) = 0;

protected:
    ~MarkupNameNumbers() = default;
};

struct MarkupHeader {
    uint32_t nameAt;
    uint32_t nameLength;
    uint32_t valueAt;
    uint32_t valueLength;
};

// Parses text, changing it; false when it is not well-formed (what was read is then
// of no use). An item without a name is numbered as the empty name. The byte after
// text must be readable and 0, as std::string keeps it.
bool ParseMarkupInPlace(std::span<char> text, MarkupNameNumbers& names, std::vector<MarkupItem>& items,
                        std::vector<MarkupHeader>& headers);
