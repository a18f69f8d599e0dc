#pragma once
// Durations the preferences store in milliseconds and show in seconds with one decimal.
// A text read back is rounded to the nearest tenth, never truncated, so the text a
// page showed reads back as the value it came from.
#include <cstdint>
#include <optional>

#include <wx/string.h>

namespace DurationText {

inline constexpr int64_t kMillisecondsPerTenth = 100;

// The tenths of a second nearest to milliseconds (halves away from zero).
int64_t TenthsOf(int64_t milliseconds);
// "5.0" for 5000 ms, "0.1" for 60 ms.
wxString FromMilliseconds(int64_t milliseconds);
// "5.0" for 50 tenths.
wxString FromTenths(int64_t tenths);
// The tenths a typed number of seconds stands for ("0.3" is 3); nothing for a text that
// is no number or lies far outside any duration.
std::optional<int64_t> ParseTenths(const wxString& text);

} // namespace DurationText
