#pragma once
// Replaces strings of a SWF file's action constant pools in place: a constant that a
// push action uses and whose text is a key of the pairs takes the pair's value, padded
// with spaces to the constant's length in bytes. A value longer than the constant
// leaves it unchanged; an empty value becomes a single space (so the constant turns
// into spaces). The file's length never changes. A compressed ("CWS") file is refused
// rather than patched, since its bytes are not the movie's.
#include <map>
#include <string>
#include <vector>

#include <wx/string.h>

#include "platform/base/HResult.h"
#include "production/format/SwfMovie.h"

using SwfStringPairs = std::vector<std::pair<wxString, wxString>>;

// One constant to overwrite: where its bytes start in the movie and the bytes to put.
struct SwfConstantPatch {
    uint64_t offset = 0;
    std::string bytes;
};

// The patches the pairs make on the movie (exposed for the reader's tests and fuzzing).
std::vector<SwfConstantPatch> FindSwfStringPatches(const SwfMovie& movie, const SwfStringPairs& pairs);
// E_FAIL when the file is not a readable uncompressed movie or cannot be written.
// replaced (when given) receives the number of constants overwritten.
HResult ReplaceSwfStrings(const wxString& path, const SwfStringPairs& pairs, int* replaced = nullptr);
