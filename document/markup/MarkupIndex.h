#pragma once
// The parsed form of a MarkupDocument's text: every element, value and block in text
// order (elements before their content, so an element's content is the range up to its
// end). A read from a cursor looks at the next few items, and past them in a list of
// positions per name, built on first need, so a whole document is read in linear time.
// Documents read from an element share their parent's index and read its range.
// Consumed items stay in the list, marked, until the document writes its text anew.
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "document/markup/MarkupParser.h"

class MarkupFileReader;

class MarkupIndex final : private MarkupNameNumbers {
public:
    using Kind = MarkupItemKind;
    using Item = MarkupItem;

    // Parses utf8; a text that is not well-formed gives an index without items.
    explicit MarkupIndex(std::string_view utf8);
    // The same, parsing the text where it lies (changing it).
    explicit MarkupIndex(std::string&& utf8);
    // The same for a file's text, read a piece at a time.
    explicit MarkupIndex(MarkupFileReader& file);
    MarkupIndex(const MarkupIndex&) = delete;
    MarkupIndex& operator=(const MarkupIndex&) = delete;

    bool IsWellFormed() const { return m_wellFormed; }
    int Count() const { return static_cast<int>(m_parse.items.size()); }
    const Item& At(int index) const { return m_parse.items[static_cast<size_t>(index)]; }
    // The index just past the item at index and everything inside it.
    int End(int index) const { return At(index).End(index); }

    // The first item named name at index from or later and before end that is not
    // removed; -1 if none.
    int Find(std::string_view name, int from, int end);
    // Removes the item and everything inside it.
    void Remove(int index);
    bool HasRemovals() const { return m_hasRemovals; }

    // The text of the value item at index (empty for other items).
    std::string_view ValueText(int index) const;
    // The text inside the item at index, of whatever kind.
    std::string_view Text(int index) const;
    std::string_view Name(int index) const;
    // The document text of the items from first to end, written afresh (appended).
    void AppendRangeText(std::string& out, int first, int end) const;
    // The whole document written afresh without the removed items (appended).
    void AppendWholeText(std::string& out) const;
    // The header line named name, counting from cursor; moves cursor past it.
    bool FindHeader(std::string_view name, int& cursor, std::string& value) const;

    // The leading part of utf8 that holds only header lines, comments and white space.
    static std::string_view Prolog(std::string_view utf8);

private:
    // A name's items are a run of m_itemsByName, ascending; the places below count
    // from the run's start.
    struct Positions {
        std::string_view name;
        uint32_t next;        // the name looked up after this one, the last time
        size_t first = 0;     // where the run starts
        size_t count = 0;     // how many items bear the name
        size_t firstLive = 0; // no item before it is live
        size_t lastFound = 0; // where the last look-up ended
    };

    // Names in an open-addressed table: a document has some dozens of names read
    // hundreds of thousands of times, so a probe or two in one small array beats a
    // node-based map. Each name is numbered in order of first use.
    struct NameSlot {
        std::string_view name; // in m_nameTexts
        bool used = false;
        uint32_t id = 0; // the name's positions in m_positions
    };
    static constexpr uint32_t kNoName = UINT32_MAX;
    // How far Find looks item by item before it asks the index.
    static constexpr int kNearItems = 64;

    // Parses text where it lies, as one piece.
    void Load(std::string& text);
    // Room for a parse of that many items and bytes of texts, the items on huge pages.
    void Reserve(size_t items, size_t textBytes);
    // Clears what a parse gave, for another.
    void Reset();
    // Takes what a well-formed parse gave, or none of it.
    void Finish(bool wellFormed);
    NameSlot& SlotOf(std::string_view name);
    // The name's number, kNoName for a name not in the text. Names are read in the
    // same order element after element: the one read after the last name the last
    // time is tried before the table.
    uint32_t IdOf(std::string_view name);
    // The name's number, given on first use.
    uint32_t AddName(std::string_view name);
    uint32_t NumberOf(std::string_view name) override { return AddName(name); }
    // Builds the lists of items by name, on the first look-up that needs them.
    void IndexNames();
    std::string_view Place(uint32_t at, uint32_t length) const { return {m_parse.texts.data() + at, length}; }
    void WriteRange(std::string& out, int first, int end, int baseDepth) const;

    MarkupParse m_parse;
    bool m_wellFormed = false;
    bool m_hasRemovals = false;
    std::deque<std::string> m_nameTexts; // each name once; a deque moves none
    std::vector<NameSlot> m_byName; // a power of two long, at most half used
    std::vector<Positions> m_positions; // by name number
    // Every item's index, grouped by name: one list rather than one per name, so that
    // a large document's lists fill huge pages instead of many small allocations.
    std::vector<int> m_itemsByName;
    bool m_indexed = false;
    uint32_t m_lastId = kNoName;        // the name last looked up
};
