#pragma once
// A labelled path edit with a browse button beside it, as the path dialogs lay them out.
#include <functional>

#include <wx/sizer.h>
#include <wx/textctrl.h>

// Adds the label, the edit (editId) and the browse button (editId + 1, which runs
// browse) to sizer; the edit.
wxTextCtrl* AddPathRow(wxWindow* parent, wxSizer* sizer, int labelId, int editId, const wxString& text,
                       std::function<void()> browse);
