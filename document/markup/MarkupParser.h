#pragma once
// Reads the text of a MarkupDocument in one pass, a piece at a time, so that a large
// file need not be held whole: names are numbered and the texts kept (values, blocks,
// header lines) are decoded into one string, so a parse costs a small record per item
// and nothing per character of markup. The text must be well-formed XML (elements,
// attributes, text, comments, character data and processing instructions, several
// elements at the outer level allowed); document type declarations, entity references
// other than the five predefined ones and character references to valid characters,
// a '<' inside an attribute value, and nesting deeper than markup::kMaxDepth are refused.
//
// Items are the elements "e", "v" and "b" reached through "e" elements alone, in text
// order; everything else is checked and passed over. A value's or a block's text is
// its first run of text (a run of white space only counts when it is the element's
// whole content); processing instructions at the outer level are header lines.
#include <cstdint>
#include <memory>
#include <string>
#include <span>
#include <string_view>
#include <vector>

enum class MarkupItemKind : uint8_t { Element, Value, Block };

// A large document holds millions of items, so an item is kept to 16 bytes: its name
// is a number the caller gives (see MarkupNameNumbers), its text a place in the texts,
// and an element, which has no text, keeps its end where a text keeps its length.
struct MarkupItem {
    uint32_t valueAt; // a value's or block's text: where it starts in the texts
    uint32_t extent;  // a value's or block's text: its length; an element: its end
    int32_t type;     // MarkupValueType code of a value, else 0
    uint32_t nameId : 29;
    MarkupItemKind kind : 2;
    uint32_t removed : 1;

    uint32_t TextLength() const { return kind == MarkupItemKind::Element ? 0 : extent; }
    // The index just past the item and everything inside it, the item being at index.
    int32_t End(int32_t index) const
    {
        return kind == MarkupItemKind::Element ? static_cast<int32_t>(extent) : index + 1;
    }
};
static_assert(sizeof(MarkupItem) == 16);

// Numbers names as the parser meets them; the same name always gets the same number.
// The name is valid only during the call.
class MarkupNameNumbers {
public:
    static constexpr uint32_t kMaxNameId = (1u << 29) - 1;
    virtual uint32_t NumberOf(std::string_view name) = 0;

protected:
    ~MarkupNameNumbers() = default;
};

// Places in the texts.
struct MarkupHeader {
    uint32_t nameAt;
    uint32_t nameLength;
    uint32_t valueAt;
    uint32_t valueLength;
};

// What a parse gives: the items in text order, the header lines, and the texts both
// place in. The texts are below 4 GiB, as the text they come from.
struct MarkupParse {
    std::vector<MarkupItem> items;
    std::vector<MarkupHeader> headers;
    std::string texts;
};

class MarkupParser {
public:
    MarkupParser(MarkupNameNumbers& names, MarkupParse& parse);
    ~MarkupParser();
    MarkupParser(const MarkupParser&) = delete;
    MarkupParser& operator=(const MarkupParser&) = delete;

    // Parses the next piece of the text, changing it; false when it is not well-formed
    // (what was read is then of no use). Every piece but the last must end where
    // MarkupPieceEnd says, the first start at the text's start. The byte after piece must
    // be readable and 0, as std::string keeps it.
    bool Parse(std::span<char> piece);
    // After the last piece: true when every element was closed.
    bool Finish() const;

private:
    struct State;
    std::unique_ptr<State> m_state;
};

// Where a piece of text may end: just before its last start tag that lies after its
// first byte and outside comments, character data and instructions, so that the piece
// holds whole items and a value's text is never cut; 0 when text holds no such place.
size_t MarkupPieceEnd(std::string_view text);

// The whole text as one piece (see MarkupParser::Parse).
bool ParseMarkupInPlace(std::span<char> text, MarkupNameNumbers& names, MarkupParse& parse);
