#pragma once
// Picks an output size from preset sizes, in a combo box ("1280 x 720") or by dragging
// a corner of the rectangle over the picture: the presets are drawn as nested
// rectangles and the dragged rectangle snaps from one to the next. OK takes the
// combo's preset; without one, nothing is chosen.
#include <optional>
#include <vector>

#include <wx/combobox.h>

#include "platform/base/FrameSize.h"
#include "ui/toolkit/dialogs/TrackerDialog.h"

class wxStaticText;

class SizePresetDialog : public TrackerDialog {
public:
    // presets come largest first; the one equal to current starts selected.
    SizePresetDialog(wxWindow* parent, const wxString& title, FrameSize source, std::vector<FrameSize> presets,
                     FrameSize current);

    wxComboBox* Presets() const { return m_presets; }
    // Selects preset index (-1 for none) in the combo box and the picker.
    void SelectPreset(int index);
    // The picture the rectangle shows, at full size.
    void SetPicture(const wxImage& picture) { View()->SetPicture(picture); }
    // The size taken on OK; none before OK or when no preset was selected.
    std::optional<FrameSize> ChosenSize() const { return m_chosen; }

private:
    void LayOutPresets();
    void ShowSelected();
    void OnOk(wxCommandEvent& event);

    FrameSize m_source;
    std::vector<FrameSize> m_sizes;
    wxStaticText* m_sourceText;
    wxComboBox* m_presets;
    std::optional<FrameSize> m_chosen;
};
