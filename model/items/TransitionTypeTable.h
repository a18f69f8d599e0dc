#pragma once
// The 25 clip-to-clip transition types. Project files store a transition by its name;
// the render engine draws it by its index, so the order of the rows is fixed.
#include <wx/string.h>

struct TransitionTypeRow {
    const char* name;        // stored in project files
    const char* displayName; // shown to the user
    const char* imageFile;   // thumbnail, relative to the program's data folder
    int reserved1;
    int reserved2;
};

inline constexpr int TransitionTypeCount = 25;

// Rows 0 to 24 in index order, then one row whose name is TransitionTableEndName.
extern const TransitionTypeRow TransitionTypeTable[TransitionTypeCount + 1];
inline constexpr const char* TransitionTableEndName = "";

inline bool IsTransitionTableEnd(const TransitionTypeRow& row)
{
    return row.name[0] == '\0';
}

// Index 0 to 24 of the row named name (case-sensitive), -1 for an empty or unknown name.
int FindTransitionType(const wxString& name);
// The row's name; empty above 24.
void GetTransitionTypeName(wxString* out, unsigned index);
// The row's display name; empty above 24.
void GetTransitionDisplayName(wxString* out, unsigned index);
