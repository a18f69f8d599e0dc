/*
 * Holds a document as UTF-8 text, as a parse, or as a file still to be read, and turns one form
 * into another when a call needs it. Writing calls settle the text first, append to its end, then
 * report the change, which drops the parse of the older text. Reading goes through Index(), which
 * parses on demand and may take the text over, so m_hasText tells whether the text still counts.
 * Copies and children share a parse through its pointer.
 */
#include "document/markup/MarkupDocument.h"

#include <algorithm>
#include <limits>
#include <utility>

#include <wx/base64.h>

#include "document/markup/MarkupFileReader.h"
#include "document/markup/MarkupFiles.h"
#include "document/markup/MarkupIndex.h"
#include "document/markup/MarkupSyntax.h"
#include "document/markup/MarkupText.h"

namespace {

using markup::ToUtf8;
using markup::Utf8View;
using markup::WideFromUtf8;

// The casts cut value to its low 32 bits before it is formatted: 4294967295 becomes -1 as Int32
// and stays 4294967295 as UInt32.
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

MarkupDocument& MarkupDocument::operator=(const MarkupDocument& other)
{
    if (this != &other) {
        // A parse with removals belongs to one document; any other is shared.
        other.ParseFile();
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

MarkupDocument MarkupDocument::FromUtf8(std::string utf8)
{
    MarkupDocument document;
    document.m_utf8 = std::move(utf8);
    document.m_parseInPlace = true;
    return document;
}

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

void MarkupDocument::Init()
{
    // The text is settled before the parse is dropped, since for a view the parse is the one place
    // its content lies.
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

// Unlike Text(), this makes a view into text of its own. The caller gets a reference to m_utf8
// itself, so the next change to the document shows through it.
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

void MarkupDocument::AppendText(const wxString& text)
{
    SettleText();
    m_utf8 += ToUtf8(text);
    TextChanged();
}

// A view is written straight onto the end of m_utf8. When text has to grow, half as much again is
// reserved: 600 bytes plus 300 in a capacity of 700 reserve 1350. Appending a document to itself
// goes through a temporary copy.
void MarkupDocument::AppendDocument(const MarkupDocument& other)
{
    SettleText();
    other.ParseFile();
    // Room beyond the section, for what follows it without another copy.
    if (other.m_hasText && m_utf8.capacity() < m_utf8.size() + other.m_utf8.size())
        m_utf8.reserve((m_utf8.size() + other.m_utf8.size()) * 3 / 2);
    if (other.m_hasText) {
        other.SettleText();
        m_utf8 += &other == this ? std::string(m_utf8) : other.m_utf8;
    } else {
        other.AppendParsedText(m_utf8);
    }
    TextChanged();
}

void MarkupDocument::AppendSection(const std::function<void(MarkupDocument&)>& write)
{
    const int open = m_openDepth;
    // At depth 0, EndElement inside write cannot close what was open before. With two elements
    // open, the section starts at depth 0 and the next item after it is written at depth 2 again.
    m_openDepth = 0;
    write(*this);
    m_openDepth = open;
}

bool MarkupDocument::IsWellFormed() const
{
    return Index().IsWellFormed();
}

// m_index is used unchecked, so ParseFile must have run first; a view gives the items from m_first
// up to but not including m_end.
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
    if (m_hasText && !(m_index && m_index->HasRemovals()))
        return;
    // Built apart and moved in last, because the parse may have been made over m_utf8 itself.
    std::string text;
    AppendParsedText(text);
    m_utf8 = std::move(text);
    m_hasText = true;
    m_parseInPlace = false;
    m_index.reset();
    m_wholeIndex = true;
}

void MarkupDocument::SpillTo(Sink sink)
{
    m_sink = std::move(sink);
    m_sinkFailed = false;
    Spill(0);
}

bool MarkupDocument::FinishSpill()
{
    Spill(0);
    m_sink = nullptr;
    return !m_sinkFailed;
}

void MarkupDocument::Spill(size_t atLeast)
{
    if (!m_sink || !m_hasText || m_utf8.size() < atLeast || m_utf8.empty())
        return;
    // After one failure the sink is not called again, yet the text is still cleared, so the
    // document stays small; FinishSpill reports the loss.
    if (!m_sinkFailed && !m_sink(m_utf8))
        m_sinkFailed = true;
    m_utf8.clear();
}

// Call this once m_utf8 has its new content: with a sink, text of 1048576 bytes or more is handed
// on and cleared here, and the parse of the older text is dropped.
void MarkupDocument::TextChanged()
{
    constexpr size_t SpillBytes = 1 << 20;
    Spill(SpillBytes);
    m_index.reset();
    m_wholeIndex = true;
    m_first = m_end = 0;
}

MarkupIndex& MarkupDocument::Index() const
{
    if (!m_index) {
        if (m_file) {
            m_index = std::make_shared<MarkupIndex>(*m_file);
            m_file = nullptr;
            m_hasText = false;
        } else if (m_parseInPlace) {
            // The parse takes the text over, so m_hasText must go false; SettleText writes the
            // text afresh when it is needed again.
            m_index = std::make_shared<MarkupIndex>(std::move(m_utf8));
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
    // Written before the count goes up, while EndElement lowers it before writing, so both ends
    // stand at the same depth: open at 2, content at 3, close at 2.
    markup::AppendElementOpen(m_utf8, Depth(), Utf8View(name));
    ++m_openDepth;
    TextChanged();
}

// The name is not looked at: the innermost open element is closed, and a call with none open does
// nothing.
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

// utf8 must not be a view that ReadUtf8Text gave from this document, since settling may drop the
// parse it points into.
void MarkupDocument::WriteUtf8Text(const wxString& name, std::string_view utf8)
{
    SettleText();
    markup::AppendValue(m_utf8, Depth(), Utf8View(name), static_cast<int>(MarkupValueType::Text), utf8);
    TextChanged();
}

void MarkupDocument::WriteValue(const wxString& name, MarkupValueType type, int64_t value)
{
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
    const wxString base64 = data.empty() ? wxString() : wxBase64Encode(data.data(), data.size());
    markup::AppendBlock(m_utf8, Depth(), Utf8View(name), ToUtf8(base64));
    TextChanged();
}
