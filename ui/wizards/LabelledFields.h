#pragma once
// A field with its label (a text of the string table) on the field's left: as a row
// of a two-column grid, or as a row of its own.
class wxBoxSizer;
class wxSizer;
class wxWindow;

// Adds the label and the field to a two-column grid; expand stretches the field.
void AddGridRow(wxSizer* grid, int labelId, wxWindow* field, bool expand = false);
// A row of the label and the field.
wxBoxSizer* LabelledRow(int labelId, wxWindow* field, bool expand = false);
