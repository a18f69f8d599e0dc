#pragma once
// Reads one element's values in the order they were written: each read starts where
// the previous one ended, so values that share a name are told apart by their place.
// The bool forms leave the target as it was when the value is missing; the ...Value
// forms answer a fallback instead.
#include <cstdint>
#include <span>

#include <wx/string.h>

class MarkupDocument;

class ValueCursor {
public:
    explicit ValueCursor(const MarkupDocument& element) : m_element(element) {}

    bool Int(const wxString& name, int& value);
    bool Word(const wxString& name, uint32_t& value);
    bool Int64(const wxString& name, int64_t& value);
    bool Float(const wxString& name, float& value);
    bool Text(const wxString& name, wxString& value);
    // A decimal 64-bit number kept as text; out-of-range numbers give the nearest limit.
    bool Time(const wxString& name, int64_t& value);
    // A number kept as locale-independent text.
    bool Real(const wxString& name, double& value);
    bool Child(const wxString& name, MarkupDocument& child);
    bool Block(const wxString& name, std::span<uint8_t> buffer);

    int IntValue(const wxString& name, int fallback = 0);
    float FloatValue(const wxString& name);
    wxString TextValue(const wxString& name);
    int64_t TimeValue(const wxString& name);
    // Passes over count values of that name.
    void Skip(const wxString& name, int count);

private:
    const MarkupDocument& m_element;
    int m_cursor = 0;
};
