/*
 * Keeps a markup document either as UTF-8 text or as a parsed index with a range of its items, and
 * changes between the two on demand. Writers settle the text, append to it and then drop the
 * parse, which is out of date by then. Readers build the parse on first use and look for a name
 * from a cursor, which moves past the item only when the read succeeds. Child elements are views
 * that share their parent's parse. With a sink set, growing text is handed out in pieces.
 */
#include "document/MarkupDocument.h"

#include <algorithm>
#include <limits>
#include <utility>

#include <wx/base64.h>

#include "document/MarkupFileReader.h"
#include "document/MarkupFiles.h"
#include "document/MarkupIndex.h"
#include "document/MarkupSyntax.h"

namespace {

// Names and most values are short ASCII texts: those are converted without the
// general converter (and, when short, without allocating).
std::string ToUtf8(const wxString& text)
{
    std::string utf8;
    utf8.reserve(text.length());
    for (const wxUniChar c : text) {
        // One character outside ASCII discards what was gathered so far and converts the whole
        // text again.
        if (!c.IsAscii()) {
            const wxScopedCharBuffer buffer = text.utf8_str();
            return std::string(buffer.data(), buffer.length());
        }
        utf8 += static_cast<char>(c.GetValue());
    }
    return utf8;
}

// A name or a short text in UTF-8 for the length of one call: ASCII up to the stack
// buffer's size is converted there, without allocating; any other goes through ToUtf8.
class Utf8View {
public:
    explicit Utf8View(const wxString& text)
    {
        const size_t length = text.length();
        // A text of 256 characters still fits the buffer, one of 257 goes to ToUtf8. The loop also
        // stops at the first non-ASCII character, and then at is short of length and the long way
        // is taken.
        if (length <= sizeof m_short) {
            const wchar_t* wide = text.wc_str();
            size_t at = 0;
            for (; at < length && static_cast<uint32_t>(wide[at]) < 0x80; ++at)
                m_short[at] = static_cast<char>(wide[at]);
            if (at == length) {
                m_view = std::string_view(m_short, length);
                return;
            }
        }
        m_long = ToUtf8(text);
        m_view = m_long;
    }
    // A copied m_view would still point into the buffers of the object it was copied from.
    Utf8View(const Utf8View&) = delete;
    Utf8View& operator=(const Utf8View&) = delete;

    operator std::string_view() const { return m_view; }

private:
    char m_short[256];
    std::string m_long;
    std::string_view m_view;
};

wxString WideFromUtf8(std::string_view text)
{
    return IsAscii(text) ? wxString::FromAscii(text.data(), text.size()) : wxString::FromUTF8(text.data(), text.size());
}

// Narrows the value to its declared type before formatting: -1 becomes 4294967295 as UInt32, and
// 4294967295 becomes -1 as Int32. Types without a case of their own keep all 64 bits.
std::string FormatIntegerValue(MarkupValueType type, int64_t value)
{
    switch (type) {
    case MarkupValueType::Int32: return markup::FormatInteger(static_cast<int32_t>(value));
    case MarkupValueType::UInt32: return markup::FormatInteger(static_cast<uint32_t>(value));
    case MarkupValueType::Word: return markup::FormatWord(static_cast<uint32_t>(value));
    case MarkupValueType::Real: return markup::FormatReal(static_cast<float>(value));
    default: return markup::FormatInteger(value);
    }
}

} // namespace

MarkupDocument::MarkupDocument() = default;
MarkupDocument::~MarkupDocument() = default;

MarkupDocument::MarkupDocument(const MarkupDocument& other)
{
    *this = other;
}

// The target takes over contents, range and depth but keeps its own sink. The source may be parsed
// or have its text rewritten on the way, although it is const.
MarkupDocument& MarkupDocument::operator=(const MarkupDocument& other)
{
    if (this != &other) {
        // A parse with removals belongs to one document; any other is shared.
        other.ParseFile();
        // A view is left unsettled, so its copy shares the parse and the range instead of writing
        // the text out.
        if (other.m_hasText)
            other.SettleText();
        m_utf8 = other.m_utf8;
        m_hasText = other.m_hasText;
        m_parseInPlace = other.m_parseInPlace;
        m_index = other.m_index;
        m_file = nullptr;
        m_first = other.m_first;
        m_end = other.m_end;
        m_wholeIndex = other.m_wholeIndex;
        m_openDepth = other.m_openDepth;
        m_auxiliary[0] = other.m_auxiliary[0];
        m_auxiliary[1] = other.m_auxiliary[1];
    }
    return *this;
}

MarkupDocument::MarkupDocument(MarkupDocument&& other) noexcept
{
    *this = std::move(other);
}

MarkupDocument& MarkupDocument::operator=(MarkupDocument&& other) noexcept
{
    if (this != &other) {
        m_utf8 = std::move(other.m_utf8);
        m_hasText = other.m_hasText;
        m_parseInPlace = other.m_parseInPlace;
        m_index = std::move(other.m_index);
        m_file = std::move(other.m_file);
        m_first = other.m_first;
        m_end = other.m_end;
        m_wholeIndex = other.m_wholeIndex;
        m_openDepth = std::exchange(other.m_openDepth, 0);
        m_auxiliary[0] = std::move(other.m_auxiliary[0]);
        m_auxiliary[1] = std::move(other.m_auxiliary[1]);
        // What is left behind is an empty document, not a view of nothing.
        other.m_utf8.clear();
        other.m_hasText = true;
        other.m_parseInPlace = false;
        other.TextChanged();
    }
    return *this;
}

MarkupDocument MarkupDocument::FromText(const wxString& text)
{
    MarkupDocument document;
    document.m_utf8 = ToUtf8(text);
    return document;
}

MarkupDocument MarkupDocument::ConstructFromText(std::string_view bytes)
{
    MarkupDocument document;
    document.m_utf8 = Text8ToUtf8(std::string(bytes));
    return document;
}

// The text is given up to the parse at the first read instead of being kept beside it. From then
// on the parse is the only source, and a later write rebuilds the text from it.
MarkupDocument MarkupDocument::FromUtf8(std::string utf8)
{
    MarkupDocument document;
    document.m_utf8 = std::move(utf8);
    document.m_parseInPlace = true;
    return document;
}

// Nothing is read yet: Index() parses the file on first need and then releases the reader.
MarkupDocument MarkupDocument::FromFile(std::unique_ptr<MarkupFileReader> file)
{
    MarkupDocument document;
    document.m_file = std::move(file);
    document.m_hasText = false;
    return document;
}

void MarkupDocument::ParseFile() const
{
    if (m_file)
        Index();
}

// Keeps the text, but drops the parse and forgets any elements still open.
void MarkupDocument::Init()
{
    SettleText();
    TextChanged();
    m_openDepth = 0;
}

wxString MarkupDocument::Text() const
{
    // A view stays one: its text is written afresh for each call.
    ParseFile();
    if (!m_hasText) {
        std::string text;
        AppendParsedText(text);
        return WideFromUtf8(text);
    }
    SettleText();
    return WideFromUtf8(m_utf8);
}

// Unlike Text(), this turns a view into a document with text of its own for good, since the
// returned reference has to refer to m_utf8. The next write changes what it refers to.
const std::string& MarkupDocument::Utf8Text() const
{
    SettleText();
    return m_utf8;
}

void MarkupDocument::SetText(const wxString& text)
{
    m_file = nullptr;
    m_utf8 = ToUtf8(text);
    m_hasText = true;
    m_parseInPlace = false;
    TextChanged();
}

// The text is added as it stands, with no escaping, so it must already be markup.
void MarkupDocument::AppendText(const wxString& text)
{
    SettleText();
    m_utf8 += ToUtf8(text);
    TextChanged();
}

void MarkupDocument::AppendDocument(const MarkupDocument& other)
{
    SettleText();
    other.ParseFile();
    // Room beyond the section, for what follows it without another copy.
    if (other.m_hasText && m_utf8.capacity() < m_utf8.size() + other.m_utf8.size())
        m_utf8.reserve((m_utf8.size() + other.m_utf8.size()) * 3 / 2);
    if (other.m_hasText) {
        other.SettleText();
        // When a document is appended to itself, the source is the very string that grows, so a
        // copy is taken first.
        m_utf8 += &other == this ? std::string(m_utf8) : other.m_utf8;
    } else {
        // A view is written straight into this text and stays a view.
        other.AppendParsedText(m_utf8);
    }
    TextChanged();
}

// The section is written as if at top level, whatever is open around it, and the outer depth comes
// back afterwards. The callback should close what it opens, because the depth it leaves is
// discarded.
void MarkupDocument::AppendSection(const std::function<void(MarkupDocument&)>& write)
{
    const int open = m_openDepth;
    m_openDepth = 0;
    write(*this);
    m_openDepth = open;
}

bool MarkupDocument::IsWellFormed() const
{
    return Index().IsWellFormed();
}

// Needs m_index to be set, so callers parse a pending file first. A view writes just the items
// from m_first up to m_end.
void MarkupDocument::AppendParsedText(std::string& out) const
{
    if (m_wholeIndex)
        m_index->AppendWholeText(out);
    else
        m_index->AppendRangeText(out, m_first, m_end);
}

void MarkupDocument::SettleText() const
{
    ParseFile();
    // Existing text is current unless items were removed from the parse. Removals change only the
    // parse, so the text must then be written anew from it.
    if (m_hasText && !(m_index && m_index->HasRemovals()))
        return;
    std::string text;
    AppendParsedText(text);
    m_utf8 = std::move(text);
    m_hasText = true;
    m_parseInPlace = false;
    // The text now stands for the whole document, so the old parse and its range no longer apply.
    // Other documents sharing that parse keep it alive.
    m_index.reset();
    m_wholeIndex = true;
}

// Text already held goes to the sink at once, and a failure left from an earlier sink is
// forgotten.
void MarkupDocument::SpillTo(Sink sink)
{
    m_sink = std::move(sink);
    m_sinkFailed = false;
    Spill(0);
}

// Hands over the remainder below the threshold and reports whether the sink accepted every piece
// since SpillTo.
bool MarkupDocument::FinishSpill()
{
    Spill(0);
    m_sink = nullptr;
    return !m_sinkFailed;
}

// Passes the text on once it has reached atLeast bytes. After that m_utf8 holds only what is
// written later, so the whole document can't be read back from here while a sink is set.
void MarkupDocument::Spill(size_t atLeast)
{
    if (!m_sink || !m_hasText || m_utf8.size() < atLeast || m_utf8.empty())
        return;
    // After one refusal the sink isn't called again, but the text is still dropped, so memory use
    // stays bounded and FinishSpill reports the failure.
    if (!m_sinkFailed && !m_sink(m_utf8))
        m_sinkFailed = true;
    m_utf8.clear();
}

// Must follow each change of m_utf8, or reads would go on using a parse of the old text. It is
// also where text is spilled, once it holds 1048576 bytes or more.
void MarkupDocument::TextChanged()
{
    constexpr size_t SpillBytes = 1 << 20;
    Spill(SpillBytes);
    m_index.reset();
    m_wholeIndex = true;
    m_first = m_end = 0;
}

// Builds the parse once, from the file, from text it may consume, or from text that is kept. In
// the first two cases m_hasText turns false, which tells the other methods to get the text from
// the parse.
MarkupIndex& MarkupDocument::Index() const
{
    if (!m_index) {
        if (m_file) {
            m_index = std::make_shared<MarkupIndex>(*m_file);
            m_file = nullptr;
            m_hasText = false;
        } else if (m_parseInPlace) {
            m_index = std::make_shared<MarkupIndex>(std::move(m_utf8));
            // A moved-from string has an unspecified value, so it is emptied explicitly.
            m_utf8.clear();
            m_hasText = false;
            m_parseInPlace = false;
        } else {
            m_index = std::make_shared<MarkupIndex>(std::string_view(m_utf8));
        }
        m_first = 0;
        m_end = m_index->Count();
        m_wholeIndex = true;
    }
    return *m_index;
}

void MarkupDocument::BeginElement(const wxString& name)
{
    SettleText();
    markup::AppendElementOpen(m_utf8, Depth(), Utf8View(name));
    // Raised after the opening line is written, and lowered in EndElement before the closing one,
    // so that both stand at the same depth.
    ++m_openDepth;
    TextChanged();
}

// The name is ignored: the innermost open element is closed, so nesting rests on the order of
// calls. With nothing open the call does nothing.
void MarkupDocument::EndElement(const wxString&)
{
    if (m_openDepth == 0)
        return;
    SettleText();
    --m_openDepth;
    markup::AppendElementClose(m_utf8, Depth());
    TextChanged();
}

void MarkupDocument::WriteText(const wxString& name, const wxString& text)
{
    WriteUtf8Text(name, Utf8View(text));
}

void MarkupDocument::WriteUtf8Text(const wxString& name, std::string_view utf8)
{
    SettleText();
    markup::AppendValue(m_utf8, Depth(), Utf8View(name), static_cast<int>(MarkupValueType::Text), utf8);
    TextChanged();
}

void MarkupDocument::WriteValue(const wxString& name, MarkupValueType type, int64_t value)
{
    // A number asked for as text is written in decimal digits, so 5 becomes the text "5".
    if (type == MarkupValueType::Text) {
        WriteText(name, markup::FormatInteger(value));
        return;
    }
    SettleText();
    markup::AppendValue(m_utf8, Depth(), Utf8View(name), static_cast<int>(type), FormatIntegerValue(type, value));
    TextChanged();
}

void MarkupDocument::WriteReal(const wxString& name, float value)
{
    SettleText();
    markup::AppendValue(m_utf8, Depth(), Utf8View(name), static_cast<int>(MarkupValueType::Real),
                        markup::FormatReal(value));
    TextChanged();
}

void MarkupDocument::WriteBlock(const wxString& name, std::span<const uint8_t> data)
{
    SettleText();
    // Empty data still writes a block, with no content, which ReadBlock returns as an empty vector
    // and not as a failure.
    const wxString base64 = data.empty() ? wxString() : wxBase64Encode(data.data(), data.size());
    markup::AppendBlock(m_utf8, Depth(), Utf8View(name), ToUtf8(base64));
    TextChanged();
}

// Cursors count items from the start of the document's own range. In a view of items 10 to 14,
// m_first is 10 and m_end 15, so cursors 0 to 5 are valid, and 2 starts the search at item 12.
int MarkupDocument::Locate(const wxString& name, int cursor) const
{
    // Has to come before the range check, because building the parse sets m_first and m_end.
    MarkupIndex& index = Index();
    if (cursor < 0 || cursor > m_end - m_first)
        return -1;
    return index.Find(Utf8View(name), m_first + cursor, m_end);
}

// Continues behind the found item with all it contains. With m_first 10, an item whose end is 15
// gives cursor 5.
int MarkupDocument::CursorAfter(int found) const
{
    return m_index->End(found) - m_first;
}

bool MarkupDocument::FindChild(const wxString& name, MarkupDocument& child, int& cursor) const
{
    const int found = Locate(name, cursor);
    if (found < 0)
        return false;
    // Held here, since the child may even be this document.
    const std::shared_ptr<MarkupIndex> index = m_index;
    const MarkupIndex::Item& item = index->At(found);
    const bool element = item.kind == MarkupIndex::Kind::Element;
    // A text value can also serve as a child, its text being markup of its own. Any other kind
    // fails and leaves cursor and child as they were.
    if (!element && (item.kind != MarkupIndex::Kind::Value || item.type != static_cast<int>(MarkupValueType::Text)))
        return false;
    // Computed before child is touched, since it uses this document's parse and range, which are
    // about to change if child is this document.
    cursor = CursorAfter(found);
    child.m_openDepth = 0;
    child.m_parseInPlace = false;
    if (element) {
        child.m_utf8.clear();
        child.m_hasText = false;
        child.m_index = index;
        // The view starts behind the element itself and so covers only its content.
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

// Goes by the name alone: the item's kind and type aren't checked.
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
    // The first item of that name decides. If it has another type the read fails, without looking
    // for a later match.
    const MarkupIndex::Item& item = m_index->At(found);
    if (item.kind != MarkupIndex::Kind::Value || item.type != static_cast<int>(MarkupValueType::Text))
        return false;
    // The view points into the parse, so it must not be kept beyond a change to this document.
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
        // A word is taken as unsigned, so it stays positive in the 64-bit result even with its top
        // bit set.
        parsed = word;
    } else if (!markup::ParseInteger(text, parsed)) {
        return false;
    }
    value = parsed;
    cursor = CursorAfter(found);
    return true;
}

// The requested type is ignored; the type stored with the value decides how it is parsed. A stored
// -1 gives 4294967295, while 4294967296 fails and moves no cursor.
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

// Reinterprets the 32 bits, so a stored 4294967295 reads as -1, and both spellings of the same
// bits give one result.
bool MarkupDocument::ReadValue(const wxString& name, int32_t& value, int& cursor, MarkupValueType type) const
{
    uint32_t bits = 0;
    if (!ReadValue(name, bits, cursor, type))
        return false;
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
        // An integer value is accepted for a float too, found again from the same cursor. Beyond
        // 24 bits it is rounded: 16777217 reads as 16777216.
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
    // The decoder returns an empty buffer on bad input, so an empty result counts as valid only
    // when the block's text was empty too.
    if (decoded.IsEmpty() && !text.empty())
        return false;
    const auto* bytes = static_cast<const uint8_t*>(decoded.GetData());
    data.assign(bytes, bytes + decoded.GetDataLen());
    cursor = CursorAfter(found);
    return true;
}

bool MarkupDocument::ReadBlockInto(const wxString& name, std::span<uint8_t> buffer, int& cursor) const
{
    std::vector<uint8_t> data;
    int probe = cursor;
    // The length must match exactly. A shorter or longer block leaves both buffer and cursor
    // untouched.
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
        TextChanged();
    }
    bool removed = false;
    // Each pass searches again from the same cursor, which the caller gets back unchanged. Fewer
    // matches than count still give true, as long as one was removed.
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
        // The prolog was the entire text, so a full parse could find nothing more.
        if (prolog.size() == m_utf8.size())
            return false;
    }
    if (!Index().FindHeader(utf8Name, cursor, found))
        return false;
    value = WideFromUtf8(found);
    return true;
}
