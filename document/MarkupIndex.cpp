/*
 * Turns document text into a flat, searchable list and writes it back. Load has the structure
 * checked and the pugixml tree built; Build then walks the tree once, numbering the items in text
 * order and filing each number under the item's name. Find and Remove work on these numbers: a
 * removal only sets marks, so indexes held by callers stay valid. The writers walk the same list,
 * skip what is marked and take names and texts from the tree, so m_tree has to live as long as the
 * items.
 */
#include "document/MarkupIndex.h"

#include <algorithm>

#include "document/MarkupSyntax.h"

namespace {
// Several outer elements are allowed, a value of blanks alone is kept while indentation between
// elements is dropped, and an element's first text is stored in the element itself.
constexpr unsigned kParseOptions =
    pugi::parse_escapes | pugi::parse_eol | pugi::parse_pi | pugi::parse_ws_pcdata_single | pugi::parse_fragment |
    pugi::parse_embed_pcdata;
// A power of two, and growth doubles it, so SlotOf can use size - 1 as a bit mask.
constexpr size_t kFirstNameSlots = 64;

// FNV-1a: names are a few ASCII letters, for which it is quick and spreads well.
size_t HashName(std::string_view name)
{
    uint64_t hash = 14695981039346656037ull;
    for (const char c : name)
        hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    return static_cast<size_t>(hash ^ hash >> 32);
}
}

MarkupIndex::MarkupIndex(std::string_view utf8)
{
    Load(utf8, false);
}

// The tree decodes inside m_text and its nodes point there, so m_text must not change afterwards;
// the other constructor lets pugixml copy the text.
MarkupIndex::MarkupIndex(std::string&& utf8) : m_text(std::move(utf8))
{
    Load(m_text, true);
}

void MarkupIndex::Load(std::string_view text, bool inPlace)
{
    if (text.empty()) {
        m_wellFormed = true;
        return;
    }
    // The structure check keeps deep nesting away from the tree, whose node handling
    // recurses, and refuses entities the engine does not know.
    size_t elementCount = 0;
    if (!markup::CheckStructure(text, &elementCount))
        return;
    m_items.reserve(elementCount);
    const pugi::xml_parse_result result =
        inPlace ? m_tree.load_buffer_inplace(m_text.data(), m_text.size(), kParseOptions, pugi::encoding_utf8)
                : m_tree.load_buffer(text.data(), text.size(), kParseOptions, pugi::encoding_utf8);
    if (!result) {
        m_tree.reset();
        return;
    }
    m_wellFormed = true;
    Build();
}

void MarkupIndex::Build()
{
    // A walk in text order without recursion; only "e" elements are entered.
    std::vector<int> open;
    pugi::xml_node node = m_tree.first_child();
    while (node) {
        bool enter = false;
        if (node.type() == pugi::node_element) {
            // Tags are one letter: compared without measuring them first.
            const char* tag = node.name();
            const int index = Count();
            Kind kind = Kind::Element;
            bool known = tag[0] != '\0' && tag[1] == '\0';
            if (known && tag[0] == 'e')
                kind = Kind::Element;
            else if (known && tag[0] == 'v')
                kind = Kind::Value;
            else if (known && tag[0] == 'b')
                kind = Kind::Block;
            else
                known = false;
            if (known) {
                // One pass over the attributes instead of a search for each.
                const char* name = "";
                int type = 0;
                bool named = false, typed = false;
                for (pugi::xml_attribute attribute = node.first_attribute(); attribute;
                     attribute = attribute.next_attribute()) {
                    const char* attributeName = attribute.name();
                    if (attributeName[0] == 'n' && attributeName[1] == '\0' && !named) {
                        name = attribute.value();
                        named = true;
                    } else if (attributeName[0] == 't' && attributeName[1] == '\0' && !typed) {
                        type = kind == Kind::Value ? attribute.as_int() : 0;
                        typed = true;
                    }
                }
                // The end is provisional: right for a leaf, set again on leaving an element that
                // was entered. For element a holding value b, then value c, the items are 0, 1, 2
                // and a's end becomes 2.
                m_items.push_back({kind, type, index + 1, false, node});
                AddName(name).items.push_back(index);
                if (kind == Kind::Element && node.first_child()) {
                    open.push_back(index);
                    enter = true;
                }
            }
        } else if (node.type() == pugi::node_pi && node.parent() == m_tree) {
            m_headers.push_back(node);
        }
        if (enter) {
            node = node.first_child();
            continue;
        }
        // Climbs until a node has a next sibling. Only entered elements are climbed out to, so
        // each step up matches the last index in open.
        while (node && !node.next_sibling()) {
            node = node.parent();
            if (!node || node.type() == pugi::node_document) {
                node = pugi::xml_node();
                break;
            }
            m_items[static_cast<size_t>(open.back())].end = Count();
            open.pop_back();
        }
        if (node)
            node = node.next_sibling();
    }
}

// Linear probing: gives the slot holding name, or the free one where it belongs. The table must
// not be empty, and the search ends because AddName keeps at least half of the slots free.
MarkupIndex::NameSlot& MarkupIndex::SlotOf(std::string_view name)
{
    const size_t mask = m_byName.size() - 1;
    size_t at = HashName(name) & mask;
    while (m_byName[at].used && m_byName[at].name != name)
        at = (at + 1) & mask;
    return m_byName[at];
}

MarkupIndex::Positions& MarkupIndex::AddName(std::string_view name)
{
    if (m_byName.empty())
        m_byName.resize(kFirstNameSlots);
    NameSlot* slot = &SlotOf(name);
    if (slot->used)
        return slot->positions;
    // At 64 slots the 33rd name gives 66 > 64 and doubles the table. Slots move then, so the one
    // found above is looked up again.
    if (2 * (m_nameCount + 1) > m_byName.size()) {
        std::vector<NameSlot> old(m_byName.size() * 2);
        old.swap(m_byName);
        for (NameSlot& moved : old) {
            if (moved.used)
                SlotOf(moved.name) = std::move(moved);
        }
        slot = &SlotOf(name);
    }
    slot->name = name;
    slot->used = true;
    ++m_nameCount;
    return slot->positions;
}

// Looks in [from, end) at any depth, so passing an element's index + 1 and its end searches its
// content. It remembers its place per name, which is why it is not const.
int MarkupIndex::Find(std::string_view name, int from, int end)
{
    if (m_byName.empty() || from < 0)
        return -1;
    NameSlot& slot = SlotOf(name);
    if (!slot.used)
        return -1;
    Positions& positions = slot.positions;
    auto& items = positions.items;
    // Marks are not taken back, so the removed head of the list is passed once and not on every
    // call.
    while (positions.firstLive < items.size() && m_items[static_cast<size_t>(items[positions.firstLive])].removed)
        ++positions.firstLive;
    // Readers mostly go forward a name at a time: the place after the last one found
    // is tried before a search.
    const size_t next = positions.lastFound + 1;
    // The shortcut is taken only where it gives what lower_bound would. With positions 2, 5, 9,
    // the last find at 2 and from = 3, the tests 2 < 3 and 5 >= 3 give 5 at once.
    auto it = next > positions.firstLive && next < items.size() && items[next - 1] < from && items[next] >= from
                  ? items.begin() + static_cast<ptrdiff_t>(next)
                  : std::lower_bound(items.begin() + static_cast<ptrdiff_t>(positions.firstLive), items.end(), from);
    while (it != items.end() && *it < end && m_items[static_cast<size_t>(*it)].removed)
        ++it;
    if (it == items.end() || *it >= end)
        return -1;
    positions.lastFound = static_cast<size_t>(it - items.begin());
    return *it;
}

void MarkupIndex::Remove(int index)
{
    const int end = m_items[static_cast<size_t>(index)].end;
    for (int i = index; i < end; ++i)
        m_items[static_cast<size_t>(i)].removed = true;
    m_hasRemovals = true;
}

std::string_view MarkupIndex::ValueText(int index) const
{
    const Item& item = At(index);
    return item.kind == Kind::Value ? item.node.child_value() : "";
}

// The range must hold whole items: an element reaching past end would be left without its closing
// line.
void MarkupIndex::AppendRangeText(std::string& out, int first, int end) const
{
    WriteRange(out, first, end, 0);
}

void MarkupIndex::AppendWholeText(std::string& out) const
{
    for (const pugi::xml_node& header : m_headers)
        out += markup::HeaderLine(header.name(), header.value());
    WriteRange(out, 0, Count(), 0);
}

void MarkupIndex::WriteRange(std::string& out, int first, int end, int baseDepth) const
{
    std::vector<int> openEnds;
    int index = first;
    while (index < end || !openEnds.empty()) {
        // Several elements can end at one index, so all that are due close before the next item.
        // The number still open is the depth.
        while (!openEnds.empty() && index >= openEnds.back()) {
            openEnds.pop_back();
            markup::AppendElementClose(out, baseDepth + static_cast<int>(openEnds.size()));
        }
        if (index >= end)
            break;
        const Item& item = At(index);
        if (item.removed) {
            index = item.end;
            continue;
        }
        const int depth = baseDepth + static_cast<int>(openEnds.size());
        const std::string_view name = item.node.attribute("n").value();
        switch (item.kind) {
        case Kind::Element:
            markup::AppendElementOpen(out, depth, name);
            openEnds.push_back(item.end);
            break;
        case Kind::Value:
            markup::AppendValue(out, depth, name, item.type, item.node.child_value());
            break;
        case Kind::Block:
            markup::AppendBlock(out, depth, name, item.node.child_value());
            break;
        }
        ++index;
    }
}

bool MarkupIndex::FindHeader(std::string_view name, int& cursor, std::string& value) const
{
    // A miss leaves cursor and value alone. With headers a, b, a, looking for a from 0 sets cursor
    // to 1, then to 3.
    for (int i = std::max(cursor, 0); i < static_cast<int>(m_headers.size()); ++i) {
        if (name == m_headers[static_cast<size_t>(i)].name()) {
            value = m_headers[static_cast<size_t>(i)].value();
            cursor = i + 1;
            return true;
        }
    }
    return false;
}

// Gives the leading blanks, processing instructions and comments, up to the first other text or to
// one left unclosed. With a 7-byte instruction, a line break and an element, at goes to 7, then 8,
// and 8 bytes are returned.
std::string_view MarkupIndex::Prolog(std::string_view utf8)
{
    size_t at = 0;
    for (;;) {
        at = utf8.find_first_not_of(" \t\r\n", at);
        if (at == std::string_view::npos)
            return utf8;
        const std::string_view rest = utf8.substr(at);
        const char* terminator = rest.starts_with("<?") ? "?>" : rest.starts_with("<!--") ? "-->" : nullptr;
        if (!terminator)
            return utf8.substr(0, at);
        const size_t end = utf8.find(terminator, at + 2);
        if (end == std::string_view::npos)
            return utf8.substr(0, at);
        at = end + std::char_traits<char>::length(terminator);
    }
}
