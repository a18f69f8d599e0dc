#pragma once
// The frame-rate field of the per-format pages: a list of whole rates (row 0 the
// project's own) whose edit takes any other rate.
#include <cstdint>
#include <span>

class wxComboBox;
class wxWindow;

wxComboBox* CreateFrameRateCombo(wxWindow* parent, std::span<const int> rows);
// Shows rate: as its number, or row 0 for 0. With rowsOnly the row that has the
// rate is selected (row 0 when none has it).
void ShowFrameRate(wxComboBox* field, std::span<const int> rows, uint32_t rate, bool rowsOnly = false);
// The rate the field holds, at most maximum; the field shows what was taken.
uint32_t ReadFrameRateField(wxComboBox* field, uint32_t maximum = 30);
// After a commit: the stored rate as a number, the unknown-rate text when empty.
void RewriteFrameRateField(wxComboBox* field, uint32_t rate);
