#pragma once
// The frame-rate fields of the per-format pages: a list of whole rates with an edit
// for any other, read as a whole number of frames per second.
#include <cstdint>
#include <optional>
#include <span>

#include <wx/string.h>

// Rows of the AVI and GIF pages' list: row 0 is the project's rate (0).
std::span<const int> FrameRateRows();
// Rows of the screen-codec page's list.
std::span<const int> ScreenFrameRateRows();
// The rate of row (0 outside the list), and the row of rate (0 when no row has it).
int RateOfRow(std::span<const int> rows, int row);
int RowOfRate(std::span<const int> rows, int rate);

// The leading whole number of text (blanks before it allowed); 0 when it has none.
uint32_t LeadingNumber(const wxString& text);

struct FrameRateEntry {
    uint32_t rate = 0;          // 0: the project's rate
    std::optional<wxString> shown; // the text the field is to show instead, if any
};
// What a frame-rate edit holding text stores: at most maximum (the field then shows
// maximum); text that holds no rate stores 0 and shows string 348.
FrameRateEntry ReadFrameRateText(const wxString& text, uint32_t maximum);
// The field's text after a page has stored its rate: the rate as a number, string
// 348 for an empty field, else the text as it is.
wxString FrameRateTextAfterCommit(const wxString& text, uint32_t rate);
