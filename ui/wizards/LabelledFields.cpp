/*
 * Creates a label beside an existing field and puts both in a sizer. The label takes the field's
 * parent, so the field must already have one.
 */
#include "ui/wizards/LabelledFields.h"

#include <wx/sizer.h>
#include <wx/stattext.h>

#include "resources/StringTable.h"

namespace {
wxStaticText* LabelOf(int labelId, wxWindow* field)
{
    return new wxStaticText(field->GetParent(), wxID_ANY, LoadResourceString(labelId));
}
} // namespace

void AddGridRow(wxSizer* grid, int labelId, wxWindow* field, bool expand)
{
    grid->Add(LabelOf(labelId, field), 0, wxALIGN_CENTER_VERTICAL);
    // wxEXPAND fills the cell; the field widens with the window only if the grid's column can
    // grow.
    grid->Add(field, expand ? 1 : 0, expand ? wxEXPAND : 0);
}

wxBoxSizer* LabelledRow(int labelId, wxWindow* field, bool expand)
{
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(LabelOf(labelId, field), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 8);
    // Here the proportion of 1 gives the field the spare width. The caller must place the returned
    // row in a layout.
    row->Add(field, expand ? 1 : 0, wxALIGN_CENTER_VERTICAL);
    return row;
}
