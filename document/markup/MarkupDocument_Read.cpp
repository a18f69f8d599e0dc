// The reading half of MarkupDocument: finding children and values by name and
// decoding them.
#include "document/markup/MarkupDocument.h"

#include <algorithm>
#include <limits>

#include <wx/base64.h>

#include "document/markup/MarkupFileReader.h"
#include "document/markup/MarkupFiles.h"
#include "document/markup/MarkupIndex.h"
#include "document/markup/MarkupSyntax.h"
#include "document/markup/MarkupText.h"

using markup::ToUtf8;
using markup::Utf8View;
using markup::WideFromUtf8;

// A cursor counts items from the start of this document's own range, not of the shared parse. For
// a view of items 10 to 14, m_first is 10 and m_end 15: cursor 2 starts the search at item 12,
// cursor 5 leaves an empty range, and 6 is refused.
int MarkupDocument::Locate(const wxString& name, int cursor) const
{
    // Comes before the range check, because the first read sets m_first and m_end here.
    MarkupIndex& index = Index();
    if (cursor < 0 || cursor > m_end - m_first)
        return -1;
    return index.Find(Utf8View(name), m_first + cursor, m_end);
}

// Turns a parse index back into a cursor: in a view that starts at 10, an element at 12 whose
// content ends with item 13 has End 14, which gives cursor 4. Locate must have run, as m_index is
// used unchecked.
int MarkupDocument::CursorAfter(int found) const
{
    return m_index->End(found) - m_first;
}

// An element gives a view that shares the parse; a text value gives a document of its own, parsed
// when it is first read. The first item of the name decides: if it is a number or a block the call
// fails, even when an element of that name follows.
bool MarkupDocument::FindChild(const wxString& name, MarkupDocument& child, int& cursor) const
{
    const int found = Locate(name, cursor);
    if (found < 0)
        return false;
    // Held here, since the child may even be this document.
    const std::shared_ptr<MarkupIndex> index = m_index;
    const MarkupIndex::Item& item = index->At(found);
    const bool element = item.kind == MarkupIndex::Kind::Element;
    if (!element && (item.kind != MarkupIndex::Kind::Value || item.type != static_cast<int>(MarkupValueType::Text)))
        return false;
    // Taken before child is changed, since a child that is this document would lose the m_first
    // this needs.
    cursor = CursorAfter(found);
    child.m_openDepth = 0;
    child.m_parseInPlace = false;
    if (element) {
        child.m_utf8.clear();
        child.m_hasText = false;
        child.m_index = index;
        // The element itself is left out: found 12 with End 15 gives items 13 and 14.
        child.m_first = found + 1;
        child.m_end = index->End(found);
        child.m_wholeIndex = false;
    } else {
        child.m_utf8 = index->ValueText(found);
        child.m_hasText = true;
        child.TextChanged();
    }
    return true;
}

// The kind of item does not matter here. The cursor ends past the item, so to read it afterwards a
// caller needs the cursor from before.
bool MarkupDocument::HasChild(const wxString& name, int& cursor) const
{
    const int found = Locate(name, cursor);
    if (found < 0)
        return false;
    cursor = CursorAfter(found);
    return true;
}

bool MarkupDocument::ReadText(const wxString& name, wxString& text, int& cursor) const
{
    std::string_view utf8;
    if (!ReadUtf8Text(name, utf8, cursor))
        return false;
    text = WideFromUtf8(utf8);
    return true;
}

bool MarkupDocument::ReadUtf8Text(const wxString& name, std::string_view& text, int& cursor) const
{
    const int found = Locate(name, cursor);
    if (found < 0)
        return false;
    const MarkupIndex::Item& item = m_index->At(found);
    if (item.kind != MarkupIndex::Kind::Value || item.type != static_cast<int>(MarkupValueType::Text))
        return false;
    text = m_index->ValueText(found);
    cursor = CursorAfter(found);
    return true;
}

bool MarkupDocument::ReadInteger(const wxString& name, int64_t& value, int& cursor) const
{
    const int found = Locate(name, cursor);
    if (found < 0)
        return false;
    const MarkupIndex::Item& item = m_index->At(found);
    if (item.kind != MarkupIndex::Kind::Value || !IsIntegerType(static_cast<MarkupValueType>(item.type)))
        return false;
    const std::string_view text = m_index->ValueText(found);
    int64_t parsed = 0;
    if (item.type == static_cast<int>(MarkupValueType::Word)) {
        uint32_t word = 0;
        if (!markup::ParseWord(text, word))
            return false;
        parsed = word;
    } else if (!markup::ParseInteger(text, parsed)) {
        return false;
    }
    value = parsed;
    cursor = CursorAfter(found);
    return true;
}

// The type asked for is ignored, so any integer item will do. The text -1 gives 4294967295, while
// 4294967296 is refused, and cursor moves only after that check.
bool MarkupDocument::ReadValue(const wxString& name, uint32_t& value, int& cursor, MarkupValueType) const
{
    int64_t wide = 0;
    int probe = cursor;
    if (!ReadInteger(name, wide, probe))
        return false;
    // Signed and unsigned 32-bit texts both fit; anything wider is not a 32-bit value.
    if (wide < std::numeric_limits<int32_t>::min() || wide > std::numeric_limits<uint32_t>::max())
        return false;
    value = static_cast<uint32_t>(wide);
    cursor = probe;
    return true;
}

bool MarkupDocument::ReadValue(const wxString& name, int32_t& value, int& cursor, MarkupValueType type) const
{
    uint32_t bits = 0;
    if (!ReadValue(name, bits, cursor, type))
        return false;
    // The same bits read as signed: 4294967295 becomes -1.
    value = static_cast<int32_t>(bits);
    return true;
}

bool MarkupDocument::ReadTypedInt(const wxString& name, int& field, int& cursor, MarkupValueType type) const
{
    int32_t value = 0;
    if (!ReadValue(name, value, cursor, type))
        return false;
    field = value;
    return true;
}

bool MarkupDocument::ReadValueEx(const wxString& name, float& value, int& cursor) const
{
    const int found = Locate(name, cursor);
    if (found < 0)
        return false;
    const MarkupIndex::Item& item = m_index->At(found);
    if (item.kind != MarkupIndex::Kind::Value)
        return false;
    float parsed = 0;
    if (item.type == static_cast<int>(MarkupValueType::Real)) {
        if (!markup::ParseReal(m_index->ValueText(found), parsed))
            return false;
        cursor = CursorAfter(found);
    } else {
        int64_t integer = 0;
        // Looks the item up again from the same cursor, so it finds the same one and moves cursor.
        // A float holds 24 significant bits: 16777217 comes out as 16777216.
        if (!ReadInteger(name, integer, cursor))
            return false;
        parsed = static_cast<float>(integer);
    }
    value = parsed;
    return true;
}

bool MarkupDocument::ReadValue64(const wxString& name, int64_t& value, int& cursor) const
{
    return ReadInteger(name, value, cursor);
}

bool MarkupDocument::ReadBlock(const wxString& name, std::vector<uint8_t>& data, int& cursor) const
{
    const int found = Locate(name, cursor);
    if (found < 0)
        return false;
    const MarkupIndex::Item& item = m_index->At(found);
    if (item.kind != MarkupIndex::Kind::Block)
        return false;
    const std::string_view text = m_index->Text(found);
    size_t errorAt = 0;
    const wxMemoryBuffer decoded = wxBase64Decode(text.data(), text.size(), wxBase64DecodeMode_SkipWS, &errorAt);
    // The decoder gives an empty buffer for bad input, which counts as a failure here unless the
    // text was empty; an empty block is read as no bytes.
    if (decoded.IsEmpty() && !text.empty())
        return false;
    const auto* bytes = static_cast<const uint8_t*>(decoded.GetData());
    data.assign(bytes, bytes + decoded.GetDataLen());
    cursor = CursorAfter(found);
    return true;
}

bool MarkupDocument::ReadBlockInto(const wxString& name, std::span<uint8_t> buffer, int& cursor) const
{
    // Decoded apart with a cursor of its own, so a block of 15 bytes for a buffer of 16 leaves
    // both buffer and cursor as they were.
    std::vector<uint8_t> data;
    int probe = cursor;
    if (!ReadBlock(name, data, probe) || data.size() != buffer.size())
        return false;
    std::copy(data.begin(), data.end(), buffer.begin());
    cursor = probe;
    return true;
}

bool MarkupDocument::ConsumeValue(const wxString& name, int& cursor, int count)
{
    // Removals change the parse, so this document must have one of its own.
    if (!m_hasText || m_index.use_count() > 1) {
        SettleText();
        // SettleText leaves a shared parse in place when the text is current; dropping it here
        // makes Locate build a new one, and the documents that shared it keep their items.
        TextChanged();
    }
    bool removed = false;
    for (int i = 0; i < count; ++i) {
        const int found = Locate(name, cursor);
        if (found < 0)
            break;
        m_index->Remove(found);
        removed = true;
    }
    return removed;
}

wxString MarkupDocument::FormatHeaderLine(const wxString& name, const wxString& value)
{
    return WideFromUtf8(markup::HeaderLine(ToUtf8(name), ToUtf8(value)));
}

bool MarkupDocument::ReadHeaderValue(const wxString& name, wxString& value, int& cursor) const
{
    if (!m_wholeIndex)
        return false; // header lines lead a file, never an element's content
    std::string found;
    const std::string utf8Name = ToUtf8(name);
    if (m_file && !m_index) {
        // Header lines lead the file: read them without parsing the rest.
        if (const std::optional<std::string> prolog = m_file->Prolog();
            prolog && MarkupIndex(*prolog).FindHeader(utf8Name, cursor, found)) {
            value = WideFromUtf8(found);
            return true;
        }
    } else if (!m_index) {
        // Header lines lead the text: read them without parsing the rest.
        const std::string_view prolog = MarkupIndex::Prolog(m_utf8);
        if (MarkupIndex(prolog).FindHeader(utf8Name, cursor, found)) {
            value = WideFromUtf8(found);
            return true;
        }
        // The header lines were the whole text, so a full parse could find no more.
        if (prolog.size() == m_utf8.size())
            return false;
    }
    // Reached when the document is parsed already or the quick look found nothing; the latter
    // costs a full parse.
    if (!Index().FindHeader(utf8Name, cursor, found))
        return false;
    value = WideFromUtf8(found);
    return true;
}
