#pragma once
// The entries of the undo and redo drop-down menus: one per step the project can go
// back or forward to, nearest first, each with the history index it restores.
#include <vector>

#include <wx/string.h>

struct HistoryMenuEntry {
    wxString name;
    int targetIndex;
};

// The most steps either menu lists.
inline constexpr int kMaxHistoryMenuEntries = 1000;

// undoNames: the names of the steps before position, newest first.
std::vector<HistoryMenuEntry> UndoMenuEntries(const std::vector<wxString>& undoNames, int position);
// redoNames: the names of the steps from position on; the last one leads past the
// history's end and is not listed.
std::vector<HistoryMenuEntry> RedoMenuEntries(const std::vector<wxString>& redoNames, int position);
