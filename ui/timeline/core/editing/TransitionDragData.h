#pragma once
// The bytes of a transition dragged from the gallery: a 32-bit field kept at 0 (the
// receiver never takes anything from it), then the transition's name as UTF-16LE
// code units ended by zero units; 2 x (name length) + 8 bytes in all. The receiver
// looks the type up by name in this process, so a drag from elsewhere can only
// name one of the table's transitions.
#include <cstdint>
#include <span>
#include <vector>

#include <wx/string.h>

namespace TransitionDragData {

inline constexpr const char* kFormatName = "Framewright.Transition";
// Longest name accepted from a drop, in code units.
inline constexpr size_t kMaxNameLength = 64;

std::vector<uint8_t> Encode(const wxString& name);
// The index in the transition type table of the named type; -1 for bytes too short,
// a name without its end, an empty, overlong or unknown name.
int Decode(std::span<const uint8_t> bytes, wxString* name);

} // namespace TransitionDragData
