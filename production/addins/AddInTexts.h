#pragma once
// Texts across the add-in boundary: zero-terminated UTF-16 in, and out by the copy
// rule of AddInProtocol.h.
#include <cstdint>
#include <vector>

#include <wx/string.h>

// The first length characters of text, shorter at a terminator; empty for a null text
// or a length of 0 or less.
wxString TextFromAddIn(const char16_t* text, int32_t length);
// A whole zero-terminated text, at most maxLength characters.
wxString TextFromAddIn(const char16_t* text);
// Copies text by the copy rule; returns its length + 1 (0 without a capacity).
int32_t CopyTextToAddIn(const wxString& text, char16_t* buffer, int32_t* capacity);
// <Kinds><Kind>a</Kind>...</Kinds>-style list of values.
wxString ValueListXml(const char* listName, const char* itemName, const std::vector<wxString>& values);
