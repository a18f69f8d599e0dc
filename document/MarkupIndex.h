#pragma once
// The parsed form of a MarkupDocument's text: every element, value and block in text
// order (elements before their content), with a list of positions per name, so that a
// read from a cursor is one lookup and a whole document is read in linear time.
// Consumed items stay in the list, marked, until the document writes its text anew.
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <pugixml.hpp>

class MarkupIndex {
public:
    enum class Kind : uint8_t { Element, Value, Block };

    struct Item {
        Kind kind;
        int type;        // MarkupValueType code of a value, else 0
        int end;         // index just past the item and everything inside it
        bool removed;
        pugi::xml_node node;
    };

    // Parses utf8; a text that is not well-formed gives an index without items.
    explicit MarkupIndex(const std::string& utf8);

    bool IsWellFormed() const { return m_wellFormed; }
    int Count() const { return static_cast<int>(m_items.size()); }
    const Item& At(int index) const { return m_items[static_cast<size_t>(index)]; }

    // The first item named name at index from or later that is not removed; -1 if none.
    int Find(std::string_view name, int from);
    // Removes the item and everything inside it.
    void Remove(int index);
    bool HasRemovals() const { return m_hasRemovals; }

    // The text of the value item at index (empty for other items).
    std::string_view ValueText(int index) const;
    // The document text of everything inside element index, written afresh.
    std::string ContentText(int index) const;
    // The whole document written afresh without the removed items.
    std::string WholeText() const;
    // The header line named name, counting from cursor; moves cursor past it.
    bool FindHeader(std::string_view name, int& cursor, std::string& value) const;

private:
    struct NameHash {
        using is_transparent = void;
        size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
    };
    struct Positions {
        std::vector<int> items; // ascending
        size_t firstLive = 0;   // no item before it is live
    };

    void Build();
    void WriteRange(std::string& out, int first, int end, int baseDepth) const;

    pugi::xml_document m_tree;
    bool m_wellFormed = false;
    bool m_hasRemovals = false;
    std::vector<Item> m_items;
    std::vector<pugi::xml_node> m_headers;
    std::unordered_map<std::string, Positions, NameHash, std::equal_to<>> m_byName;
};
