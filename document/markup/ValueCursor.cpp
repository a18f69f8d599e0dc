/*
 * Reads an element's values one after another by handing the same position, m_cursor, to each read
 * of the element. Calls must therefore follow the order in which the values were written. The
 * ...Value forms are built on the bool forms, and Time and Real parse number texts through
 * NumberText.
 */
#include "document/markup/ValueCursor.h"

#include "document/markup/MarkupDocument.h"
#include "document/markup/NumberText.h"

bool ValueCursor::Int(const wxString& name, int& value)
{
    return m_element.ReadTypedInt(name, value, m_cursor, MarkupValueType::Int32);
}

bool ValueCursor::Word(const wxString& name, uint32_t& value)
{
    return m_element.ReadValue(name, value, m_cursor, MarkupValueType::Word);
}

bool ValueCursor::Int64(const wxString& name, int64_t& value)
{
    return m_element.ReadValue64(name, value, m_cursor);
}

bool ValueCursor::Float(const wxString& name, float& value)
{
    return m_element.ReadValueEx(name, value, m_cursor);
}

bool ValueCursor::Text(const wxString& name, wxString& value)
{
    return m_element.ReadText(name, value, m_cursor);
}

// True means that the value was present, not that it held a number: a text without digits sets
// value to 0 and still answers true. The text is only a view, so it is parsed at once and not
// kept.
bool ValueCursor::Time(const wxString& name, int64_t& value)
{
    std::string_view text;
    if (!m_element.ReadUtf8Text(name, text, m_cursor))
        return false;
    value = ParseTime64Text(text);
    return true;
}

bool ValueCursor::Real(const wxString& name, double& value)
{
    std::string_view text;
    if (!m_element.ReadUtf8Text(name, text, m_cursor))
        return false;
    value = ParseAnyRealText(text);
    return true;
}

bool ValueCursor::Child(const wxString& name, MarkupDocument& child)
{
    return m_element.FindChild(name, child, m_cursor);
}

bool ValueCursor::Block(const wxString& name, std::span<uint8_t> buffer)
{
    return m_element.ReadBlockInto(name, buffer, m_cursor);
}

// The result of Int can be dropped because value already holds the fallback, which a missing value
// leaves in place.
int ValueCursor::IntValue(const wxString& name, int fallback)
{
    int value = fallback;
    Int(name, value);
    return value;
}

float ValueCursor::FloatValue(const wxString& name)
{
    float value = 0.0f;
    Float(name, value);
    return value;
}

wxString ValueCursor::TextValue(const wxString& name)
{
    wxString value;
    Text(name, value);
    return value;
}

int64_t ValueCursor::TimeValue(const wxString& name)
{
    int64_t value = 0;
    Time(name, value);
    return value;
}

// Each pass is an ordinary Int read whose result is dropped; only the cursor's movement matters. A
// count of zero or less does nothing.
void ValueCursor::Skip(const wxString& name, int count)
{
    for (int i = 0; i < count; ++i)
        IntValue(name);
}
