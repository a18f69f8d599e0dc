/*
 * Turns markup into a flat list of items in document order, finds items by name and writes ranges
 * of them back as text. An element's descendants follow it directly up to its End, so a subtree is
 * a run of indices. During a parse the index also serves as the parser's MarkupNameNumbers, giving
 * each distinct name a number that items carry instead of the text. Find compares these numbers,
 * first among the nearby items and then through lists that IndexNames builds once, on first need.
 * Find also updates the guesses and places that later lookups start from, so it is not a read-only
 * call.
 */
#include "document/markup/MarkupIndex.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <span>

#include "document/markup/MarkupFileReader.h"
#include "document/markup/MarkupSyntax.h"
#include "platform/base/HugePages.h"

namespace {
// A power of two, and the table only doubles, because SlotOf takes a slot with a mask of size - 1.
constexpr size_t kFirstNameSlots = 64;

// Names are short: hashed eight bytes at a time, then mixed.
size_t HashName(std::string_view name)
{
    constexpr uint64_t Multiplier = 0x9E3779B97F4A7C15ull;
    // Starting from the length keeps apart names that differ only in trailing zero bytes, since
    // the last word is padded with zeros. An 11-byte name is one full word and a word of its last
    // 3 bytes.
    uint64_t hash = name.size() * Multiplier;
    size_t at = 0;
    for (; name.size() - at >= 8; at += 8) {
        uint64_t word = 0;
        std::memcpy(&word, name.data() + at, 8);
        hash = (hash ^ word) * Multiplier;
    }
    if (at < name.size()) {
        uint64_t word = 0;
        std::memcpy(&word, name.data() + at, name.size() - at);
        hash = (hash ^ word) * Multiplier;
    }
    // A product carries only upwards, while SlotOf uses the low bits, so the high bits are folded
    // down into them.
    return static_cast<size_t>(hash ^ hash >> 29);
}

// Names are short: compared eight bytes at a time in place, without a library call.
bool SameName(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    size_t at = 0;
    for (; a.size() - at >= 8; at += 8) {
        uint64_t left = 0, right = 0;
        std::memcpy(&left, a.data() + at, 8);
        std::memcpy(&right, b.data() + at, 8);
        if (left != right)
            return false;
    }
    for (; at < a.size(); ++at) {
        if (a[at] != b[at])
            return false;
    }
    return true;
}

// Lines in text, counted with the library's vector search.
size_t CountLines(std::string_view text)
{
    const char* const end = text.data() + text.size();
    size_t lines = 0;
    for (const char* at = text.data(); (at = static_cast<const char*>(std::memchr(at, '\n', static_cast<size_t>(end - at))));
         ++at)
        ++lines;
    return lines;
}
}

MarkupIndex::MarkupIndex(std::string_view utf8)
{
    // The parser takes a string it may change, so the caller's view is copied first.
    std::string text(utf8);
    Load(text);
}

MarkupIndex::MarkupIndex(std::string&& utf8)
{
    Load(utf8);
}

MarkupIndex::MarkupIndex(MarkupFileReader& file)
{
    // Room for the items and texts of our files (an item a line of over 24 bytes, its
    // text an eighth of it), so that neither list is moved; other files may need more.
    // Reserving much more would cost: the heap gives large free blocks back to the
    // kernel, and the next open would take them fresh again.
    Reserve(static_cast<size_t>(file.Size() / 24) + 1, static_cast<size_t>(file.Size() / 8));
    MarkupNameNumbers& names = *this;
    auto parser = std::make_unique<MarkupParser>(names, m_parse);
    for (;;) {
        std::span<char> piece;
        const MarkupFileReader::Result result = file.Next(piece);
        if (result == MarkupFileReader::Result::NotUtf8) {
            // Bytes that are not UTF-8 may turn up after many good pieces, so the items and names
            // gathered so far go and a new parser starts from nothing. If the restart fails,
            // result is still NotUtf8 and the test below ends the parse as failed.
            Reset();
            parser = std::make_unique<MarkupParser>(names, m_parse);
            if (file.RestartAsLatin1())
                continue;
        }
        if ((result != MarkupFileReader::Result::Piece && result != MarkupFileReader::Result::Last) ||
            !parser->Parse(piece)) {
            Finish(false);
            return;
        }
        if (result == MarkupFileReader::Result::Last) {
            Finish(parser->Finish());
            return;
        }
    }
}

void MarkupIndex::Load(std::string& text)
{
    // Our files hold an item a line: room for that many, so the list is not moved.
    Reserve(CountLines(text) + 1, text.size());
    Finish(ParseMarkupInPlace(text, *this, m_parse));
}

void MarkupIndex::Reserve(size_t items, size_t textBytes)
{
    m_parse.items.reserve(items);
    PreferHugePages(m_parse.items.data(), m_parse.items.capacity() * sizeof(Item));
    m_parse.texts.reserve(textBytes);
}

// The slots and positions hold views into m_nameTexts, so all three are emptied together. Clearing
// the lists keeps their room for a second parse of the same file.
void MarkupIndex::Reset()
{
    m_parse.items.clear();
    m_parse.headers.clear();
    m_parse.texts.clear();
    m_byName.clear();
    m_positions.clear();
    m_itemsByName.clear();
    m_indexed = false;
    m_nameTexts.clear();
    m_lastId = kNoName;
}

void MarkupIndex::Finish(bool wellFormed)
{
    m_wellFormed = wellFormed;
    // A failed parse leaves an empty index rather than the items read before the error, and
    // assigning a fresh m_parse also drops the room Reset keeps.
    if (!m_wellFormed) {
        Reset();
        m_parse = {};
    }
}

// Groups the item indices by name with a counting sort. Items with name numbers 0, 1, 0 give
// counts 2 and 1, so the runs start at 0 and 2 and the list becomes 0, 2, 1. Items are walked in
// order, which leaves each run ascending, as the binary search in Find needs. Removed items are
// listed too, and Find passes over them.
void MarkupIndex::IndexNames()
{
    m_indexed = true;
    // Counted first, so that each name's run has its place in the one list.
    for (const Item& item : m_parse.items)
        ++m_positions[item.nameId].count;
    size_t first = 0;
    for (Positions& positions : m_positions) {
        positions.first = first;
        first += positions.count;
        positions.count = 0; // counts again as the run fills
    }
    m_itemsByName.reserve(m_parse.items.size());
    // Called between reserve and resize, as resize is what first writes to the memory.
    PreferHugePages(m_itemsByName.data(), m_parse.items.size() * sizeof(int));
    m_itemsByName.resize(m_parse.items.size());
    for (int index = 0; index < Count(); ++index) {
        const Item& item = m_parse.items[static_cast<size_t>(index)];
        Positions& positions = m_positions[item.nameId];
        m_itemsByName[positions.first + positions.count++] = index;
    }
}

// Returns the slot that holds the name, or the free slot where it belongs, trying the following
// slots in turn and wrapping from the last to the first. The table must not be empty, and the
// search for an unknown name ends only because AddName keeps at least half the slots free. The
// reference does not outlast a growth of the table.
MarkupIndex::NameSlot& MarkupIndex::SlotOf(std::string_view name)
{
    const size_t mask = m_byName.size() - 1;
    size_t at = HashName(name) & mask;
    while (m_byName[at].used && !SameName(m_byName[at].name, name))
        at = (at + 1) & mask;
    return m_byName[at];
}

uint32_t MarkupIndex::IdOf(std::string_view name)
{
    // Names tend to follow each other in the same order, so the name that came after the last one
    // before is tried without hashing. For A B A B A, the third and fourth lookups record that A
    // follows B and B follows A, and the fifth is answered by the guess. An unknown name leaves
    // the guesses as they were.
    uint32_t id = m_lastId == kNoName ? kNoName : m_positions[m_lastId].next;
    if (id == kNoName || !SameName(m_positions[id].name, name)) {
        const NameSlot& slot = SlotOf(name);
        if (!slot.used)
            return kNoName;
        id = slot.id;
    }
    if (m_lastId != kNoName)
        m_positions[m_lastId].next = id;
    m_lastId = id;
    return id;
}

uint32_t MarkupIndex::AddName(std::string_view name)
{
    if (m_byName.empty())
        m_byName.resize(kFirstNameSlots);
    if (const uint32_t known = IdOf(name); known != kNoName)
        return known;
    NameSlot* slot = &SlotOf(name);
    // The table grows before it is more than half full: with 64 slots, the 33rd name gives 66 > 64
    // and doubles it to 128. Every name then gets a new place, so the slot found above is looked
    // up again.
    if (2 * (m_positions.size() + 1) > m_byName.size()) {
        std::vector<NameSlot> old(m_byName.size() * 2);
        old.swap(m_byName);
        for (const NameSlot& moved : old) {
            if (moved.used)
                SlotOf(moved.name) = moved;
        }
        slot = &SlotOf(name);
    }
    // Kept, as the text it was read from goes piece by piece.
    const std::string_view kept = m_nameTexts.emplace_back(name);
    // The slot and the position both view the kept string, so it must stay where it is while more
    // names are added.
    slot->name = kept;
    slot->used = true;
    // Numbers are given out densely from 0, each being the index of the name's entry in
    // m_positions, so the number is taken before the entry is added.
    slot->id = static_cast<uint32_t>(m_positions.size());
    m_positions.push_back({.name = kept, .next = kNoName});
    m_lastId = slot->id;
    return slot->id;
}

// Gives the first item at or after from and before end that has the name and is not removed, or
// -1. Items inside nested elements count as well, as the list is flat.
int MarkupIndex::Find(std::string_view name, int from, int end)
{
    if (m_byName.empty() || from < 0)
        return -1;
    const uint32_t id = IdOf(name);
    if (id == kNoName)
        return -1;
    // Readers mostly read in the text's order, so what they ask for is mostly among the
    // next few items: looked for there first, the index is built only when a reader
    // looks further, and most documents are read without one.
    const int nearEnd = std::min(end, from + kNearItems);
    for (int at = from; at < nearEnd; ++at) {
        const Item& item = At(at);
        if (item.nameId == id && !item.removed)
            return at;
    }
    if (nearEnd >= end)
        return -1;
    from = nearEnd;
    if (!m_indexed)
        IndexNames();
    Positions& positions = m_positions[id];
    const std::span<const int> items(m_itemsByName.data() + positions.first, positions.count);
    // Removed items at the front of the run are passed for good, so that repeated finding and
    // removing does not walk over them each time.
    while (positions.firstLive < items.size() && m_parse.items[static_cast<size_t>(items[positions.firstLive])].removed)
        ++positions.firstLive;
    // Readers mostly go forward a name at a time: the place after the last one found
    // is tried before a search.
    const size_t next = positions.lastFound + 1;
    // The run is ascending, so a neighbour below from and a place at or above it prove the place
    // is the one a search would give. In the run 2, 9, 30, 41 with 9 found last, from = 12 takes
    // 30 at once.
    auto it = next > positions.firstLive && next < items.size() && items[next - 1] < from && items[next] >= from
                  ? items.begin() + static_cast<ptrdiff_t>(next)
                  : std::lower_bound(items.begin() + static_cast<ptrdiff_t>(positions.firstLive), items.end(), from);
    while (it != items.end() && *it < end && m_parse.items[static_cast<size_t>(*it)].removed)
        ++it;
    if (it == items.end() || *it >= end)
        return -1;
    positions.lastFound = static_cast<size_t>(it - items.begin());
    return *it;
}

// Marks the item and all its descendants but keeps them in the list, so other indices, End values
// and the name runs stay right. An element at 4 whose End is 7 marks 4, 5 and 6.
void MarkupIndex::Remove(int index)
{
    const int end = End(index);
    for (int i = index; i < end; ++i)
        m_parse.items[static_cast<size_t>(i)].removed = true;
    m_hasRemovals = true;
}

std::string_view MarkupIndex::ValueText(int index) const
{
    const Item& item = At(index);
    return item.kind == Kind::Value ? Text(index) : "";
}

std::string_view MarkupIndex::Text(int index) const
{
    const Item& item = At(index);
    return Place(item.valueAt, item.TextLength());
}

std::string_view MarkupIndex::Name(int index) const
{
    return m_positions[At(index).nameId].name;
}

void MarkupIndex::AppendRangeText(std::string& out, int first, int end) const
{
    WriteRange(out, first, end, 0);
}

void MarkupIndex::AppendWholeText(std::string& out) const
{
    for (const MarkupHeader& header : m_parse.headers)
        out += markup::HeaderLine(Place(header.nameAt, header.nameLength), Place(header.valueAt, header.valueLength));
    WriteRange(out, 0, Count(), 0);
}

// Writes items in order, with openEnds holding the End of each element still open. With an element
// at 0 ending at 3, a value at 1 and an empty element at 2 also ending at 3, reaching 3 closes the
// inner element at depth 1 and then the outer at depth 0. The range should hold whole elements, as
// one whose End lies past end gets no closing tag.
void MarkupIndex::WriteRange(std::string& out, int first, int end, int baseDepth) const
{
    std::vector<int> openEnds;
    int index = first;
    while (index < end || !openEnds.empty()) {
        while (!openEnds.empty() && index >= openEnds.back()) {
            openEnds.pop_back();
            markup::AppendElementClose(out, baseDepth + static_cast<int>(openEnds.size()));
        }
        if (index >= end)
            break;
        const Item& item = At(index);
        if (item.removed) {
            // Jumps over the whole subtree, so nothing below a removed element is written.
            index = item.End(index);
            continue;
        }
        const int depth = baseDepth + static_cast<int>(openEnds.size());
        const std::string_view name = Name(index);
        switch (item.kind) {
        case Kind::Element:
            markup::AppendElementOpen(out, depth, name);
            openEnds.push_back(item.End(index));
            break;
        case Kind::Value:
            markup::AppendValue(out, depth, name, item.type, Text(index));
            break;
        case Kind::Block:
            markup::AppendBlock(out, depth, name, Text(index));
            break;
        }
        ++index;
    }
}

// Moves cursor past the header it finds, so calling again with the same cursor gives the next one
// of that name. When none is left, cursor and value stay as they were.
bool MarkupIndex::FindHeader(std::string_view name, int& cursor, std::string& value) const
{
    for (int i = std::max(cursor, 0); i < static_cast<int>(m_parse.headers.size()); ++i) {
        const MarkupHeader& header = m_parse.headers[static_cast<size_t>(i)];
        if (name == Place(header.nameAt, header.nameLength)) {
            value = Place(header.valueAt, header.valueLength);
            cursor = i + 1;
            return true;
        }
    }
    return false;
}

// Returns the text up to the first thing that is neither white space, a header line nor a comment;
// one that is not closed ends it as well. For a header of 5 bytes, a line break and a start tag,
// that is the first 6 bytes.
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
        // The search starts past the two opening characters, so that the question mark of the
        // opening is not taken for part of the closing mark.
        const size_t end = utf8.find(terminator, at + 2);
        if (end == std::string_view::npos)
            return utf8.substr(0, at);
        at = end + std::char_traits<char>::length(terminator);
    }
}
