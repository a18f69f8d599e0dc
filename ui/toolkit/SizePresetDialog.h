#pragma once
// A tracker dialog with a combo box of frame size presets ("1280 x 720"): choosing one
// sizes the view's rectangle to it. A typed preset that is no positive size is
// refused with a message and the rectangle stays as it was.
#include <optional>

#include <wx/combobox.h>

#include "ui/toolkit/TrackerDialog.h"
#include "ui/toolkit/core/NumberEntry.h"

class SizePresetDialog : public TrackerDialog {
public:
    SizePresetDialog(wxWindow* parent, const wxString& title, const wxArrayString& presets);

    wxComboBox* Presets() const { return m_presets; }
    // Selects preset index in the combo box and applies it.
    void SelectPreset(int index);
    // The frame size the view shows.
    std::optional<FrameSize> ChosenSize() const { return m_size; }
    void RepaintView() { View()->Refresh(); }

private:
    void OnPresetSelChange();
    void OnPresetTyped();
    bool ApplyPresetText(const wxString& text);

    wxComboBox* m_presets;
    std::optional<FrameSize> m_size;
};
