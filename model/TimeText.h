#pragma once
// The text form in which the user types and reads times: "H:MM:SS.FF", where the
// hours and minutes may be left out ("M:SS.FF", "S.FF") and FF is the frame number.
#include <cstdint>

#include <wx/string.h>

// Separator between the seconds and the frame number.
inline constexpr wxChar FrameSeparator = wxT('.');

// Reads a time typed by the user at g_currentFrameRate (DefaultFrameRate while that is
// not a positive rate). On failure stores 0 and returns false.
bool ParseTimeText(const wxString& text, int64_t* out);

// Formats time at frameRate in the form ParseTimeText reads. Every caller passes
// flag 1; the flag is kept for the callers' sake and selects nothing else.
void FormatTimeValue(wxString* out, const int64_t* time, double frameRate, int flag);

// FormatTimeValue at g_currentFrameRate.
void FormatTimeText(int64_t time, wxString* out, int flag);
