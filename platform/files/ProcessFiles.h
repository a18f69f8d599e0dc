#pragma once
// Files named after the process that made them (temporary files, intermediates): such
// a file whose process no longer runs was left behind by a kill or a crash.
#include <string_view>

// Whether the process with this id has ended; a process of another user still runs.
bool HasProcessEnded(long pid);
// The process id that name carries right after prefix, up to the next character that
// is no digit; 0 when name does not start with prefix and a number.
long ProcessIdAfter(std::string_view name, std::string_view prefix);
