#include "document/MarkupDocument.h"

#include <limits>

#include <wx/base64.h>

#include "document/MarkupFiles.h"
#include "document/MarkupIndex.h"
#include "document/MarkupSyntax.h"

namespace {

std::string ToUtf8(const wxString& text)
{
    const wxScopedCharBuffer buffer = text.utf8_str();
    return std::string(buffer.data(), buffer.length());
}

wxString FromUtf8(std::string_view text)
{
    return wxString::FromUTF8(text.data(), text.size());
}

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
        other.SettleText();
        m_utf8 = other.m_utf8;
        m_index.reset();
        m_openElements = other.m_openElements;
        m_auxiliary[0] = other.m_auxiliary[0];
        m_auxiliary[1] = other.m_auxiliary[1];
    }
    return *this;
}

MarkupDocument::MarkupDocument(MarkupDocument&& other) noexcept = default;
MarkupDocument& MarkupDocument::operator=(MarkupDocument&& other) noexcept = default;

MarkupDocument MarkupDocument::FromText(const wxString& text)
{
    MarkupDocument document;
    document.m_utf8 = ToUtf8(text);
    return document;
}

MarkupDocument MarkupDocument::ConstructFromText(std::string_view bytes)
{
    return FromText(DecodeText8(bytes));
}

void MarkupDocument::Init()
{
    SettleText();
    m_index.reset();
    m_openElements.clear();
}

wxString MarkupDocument::Text() const
{
    SettleText();
    return FromUtf8(m_utf8);
}

void MarkupDocument::SetText(const wxString& text)
{
    m_utf8 = ToUtf8(text);
    TextChanged();
}

void MarkupDocument::AppendText(const wxString& text)
{
    SettleText();
    m_utf8 += ToUtf8(text);
    TextChanged();
}

bool MarkupDocument::IsWellFormed() const
{
    return Index().IsWellFormed();
}

void MarkupDocument::SettleText() const
{
    if (m_index && m_index->HasRemovals()) {
        m_utf8 = m_index->WholeText();
        m_index.reset();
    }
}

void MarkupDocument::TextChanged()
{
    m_index.reset();
}

MarkupIndex& MarkupDocument::Index() const
{
    if (!m_index)
        m_index = std::make_unique<MarkupIndex>(m_utf8);
    return *m_index;
}

void MarkupDocument::BeginElement(const wxString& name)
{
    SettleText();
    markup::AppendElementOpen(m_utf8, Depth(), ToUtf8(name));
    m_openElements.push_back(name);
    TextChanged();
}

void MarkupDocument::EndElement(const wxString&)
{
    if (m_openElements.empty())
        return;
    SettleText();
    m_openElements.pop_back();
    markup::AppendElementClose(m_utf8, Depth());
    TextChanged();
}

void MarkupDocument::WriteText(const wxString& name, const wxString& text)
{
    SettleText();
    markup::AppendValue(m_utf8, Depth(), ToUtf8(name), static_cast<int>(MarkupValueType::Text), ToUtf8(text));
    TextChanged();
}

void MarkupDocument::WriteValue(const wxString& name, MarkupValueType type, int64_t value)
{
    if (type == MarkupValueType::Text) {
        WriteText(name, markup::FormatInteger(value));
        return;
    }
    SettleText();
    markup::AppendValue(m_utf8, Depth(), ToUtf8(name), static_cast<int>(type), FormatIntegerValue(type, value));
    TextChanged();
}

void MarkupDocument::WriteReal(const wxString& name, float value)
{
    SettleText();
    markup::AppendValue(m_utf8, Depth(), ToUtf8(name), static_cast<int>(MarkupValueType::Real),
                        markup::FormatReal(value));
    TextChanged();
}

void MarkupDocument::WriteBlock(const wxString& name, std::span<const uint8_t> data)
{
    SettleText();
    const wxString base64 = data.empty() ? wxString() : wxBase64Encode(data.data(), data.size());
    markup::AppendBlock(m_utf8, Depth(), ToUtf8(name), ToUtf8(base64));
    TextChanged();
}

int MarkupDocument::Locate(const wxString& name, int cursor) const
{
    return Index().Find(ToUtf8(name), cursor);
}

bool MarkupDocument::FindChild(const wxString& name, MarkupDocument& child, int& cursor) const
{
    const int found = Locate(name, cursor);
    if (found < 0)
        return false;
    const MarkupIndex::Item& item = m_index->At(found);
    std::string content;
    if (item.kind == MarkupIndex::Kind::Element)
        content = m_index->ContentText(found);
    else if (item.kind == MarkupIndex::Kind::Value && item.type == static_cast<int>(MarkupValueType::Text))
        content = m_index->ValueText(found);
    else
        return false;
    cursor = item.end;
    // content is a copy, so the child may even be this document.
    child.m_index.reset();
    child.m_openElements.clear();
    child.m_utf8 = std::move(content);
    return true;
}

bool MarkupDocument::HasChild(const wxString& name, int& cursor) const
{
    const int found = Locate(name, cursor);
    if (found < 0)
        return false;
    cursor = m_index->At(found).end;
    return true;
}

bool MarkupDocument::ReadText(const wxString& name, wxString& text, int& cursor) const
{
    const int found = Locate(name, cursor);
    if (found < 0)
        return false;
    const MarkupIndex::Item& item = m_index->At(found);
    if (item.kind != MarkupIndex::Kind::Value || item.type != static_cast<int>(MarkupValueType::Text))
        return false;
    text = FromUtf8(m_index->ValueText(found));
    cursor = item.end;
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
    cursor = item.end;
    return true;
}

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
        cursor = item.end;
    } else {
        int64_t integer = 0;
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
    const std::string_view text = item.node.child_value();
    size_t errorAt = 0;
    const wxMemoryBuffer decoded = wxBase64Decode(text.data(), text.size(), wxBase64DecodeMode_SkipWS, &errorAt);
    if (decoded.IsEmpty() && !text.empty())
        return false;
    const auto* bytes = static_cast<const uint8_t*>(decoded.GetData());
    data.assign(bytes, bytes + decoded.GetDataLen());
    cursor = item.end;
    return true;
}

bool MarkupDocument::ReadBlockInto(const wxString& name, std::span<uint8_t> buffer, int& cursor) const
{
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
    return FromUtf8(markup::HeaderLine(ToUtf8(name), ToUtf8(value)));
}

bool MarkupDocument::ReadHeaderValue(const wxString& name, wxString& value, int& cursor) const
{
    std::string found;
    if (!Index().FindHeader(ToUtf8(name), cursor, found))
        return false;
    value = FromUtf8(found);
    return true;
}
