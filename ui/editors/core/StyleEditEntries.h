#pragma once
// The working list of the style manager and the rules it checks: where a new style's
// picture and definition go in the user's style folder, which pictures and names it
// takes, how a margin or marker outside the picture is corrected, and how the list
// goes back into the editor's styles, their files and the objects that use them.
#include <vector>

#include <wx/string.h>

#include "model/overlays/OverlayObjectRecord.h"

class OverlayObject;
class OverlayStyleRecords;

struct StyleEditEntry {
    bool modified = false;
    bool existing = false; // taken from a stored style (else added in the manager)
    wxString definitionPath;
    wxString imagePath; // a stored style's key; for a new one, the picture the user chose
    OverlayObjectRecord record; // removeFlag: deleted in the manager
};

// The user's styles of records, as entries of the manager.
std::vector<StyleEditEntry> UserStyleEntries(const std::vector<OverlayObjectRecord>& records);

// 0 when path can name a style's picture; else the string of the refusal. For
// EditorString::kPicturePathRefused, *rejected gets the text that was refused.
int CheckStylePicturePath(const wxString& path, wxString* rejected);
// 0 when name can name a style; else the string of the refusal.
int CheckStyleName(const wxString& name);

struct StyleTarget {
    wxString key;        // where the picture is copied to
    wxString definition; // its definition, by the one path rule
};
// Where a picture chosen at path goes in folder: its own name, or a numbered one
// while that is taken by an entry or by a file already there.
StyleTarget NewStyleTarget(const wxString& folder, const wxString& path, const std::vector<StyleEditEntry>& entries);
// A new entry for the picture chosen at path, copied to target.
StyleEditEntry NewStyleEntry(const wxString& path, const StyleTarget& target, const wxString& name);

// The six numbers of the manager, in the order of StyleField.
enum class StyleField { Left, Right, Top, Bottom, MarkerX, MarkerY };
struct StyleNumbers {
    int values[6] = {};
    int& operator[](StyleField field) { return values[static_cast<int>(field)]; }
    int operator[](StyleField field) const { return values[static_cast<int>(field)]; }
};
struct StyleFieldCheck {
    bool ok = true;
    int corrected = 0; // the value written back when not ok
    int stringId = 0;  // the hint
    int formatArg = -1; // the number the hint is formatted with; -1: none
};
// Whether value fits field of a picture of width by height beside the other numbers:
// the margins leave at least one pixel between them, the marker lies in the picture.
StyleFieldCheck CheckStyleField(StyleField field, int value, const StyleNumbers& numbers, int width, int height);

// Writes the manager's list back: new styles into their files and records; changed
// stored styles into their files, records and the objects that use them; deleted ones
// flag their record for removal. Entries whose files cannot be written are left out.
void ApplyStyleEntries(std::vector<StyleEditEntry>& entries, OverlayStyleRecords& styles,
                       const std::vector<OverlayObject*>& objects);
