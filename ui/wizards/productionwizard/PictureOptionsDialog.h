#pragma once
// The production's picture and how it is laid over the video: the file, one of nine
// places with its distance from the edges, its size, its opacity and a colour of it
// that is left out. A preview of the output frame shows the result. Nothing reaches the
// settings before OK, and OK refuses a file that is not a picture.
#include <array>

#include "document/settings/PicturePlacement.h"
#include "ui/toolkit/dialogs/DialogBase.h"

class PicturePlacementPreview;
class ProductionSettings;
class wxButton;
class wxCheckBox;
class wxColourPickerCtrl;
class wxRadioButton;
class wxSpinCtrl;
class wxTextCtrl;

class PictureOptionsDialog : public DialogBase {
public:
    // frameSize: the output's size, for the preview.
    PictureOptionsDialog(wxWindow* parent, ProductionSettings& settings, wxSize frameSize);

    bool TransferDataFromWindow() override;

    wxCheckBox* EnabledBox() const { return m_enabled; }
    wxTextCtrl* PathField() const { return m_path; }
    wxRadioButton* AnchorRadio(int anchor) const { return m_anchors.at(static_cast<size_t>(anchor)); }
    wxSpinCtrl* MarginXField() const { return m_marginX; }
    wxSpinCtrl* MarginYField() const { return m_marginY; }
    wxSpinCtrl* ScaleField() const { return m_scale; }
    wxSpinCtrl* OpacityField() const { return m_opacity; }
    wxCheckBox* KeyBox() const { return m_keyOn; }
    wxColourPickerCtrl* KeyColourPicker() const { return m_keyColour; }
    PicturePlacementPreview* Preview() const { return m_preview; }
    // The placement the controls show.
    PicturePlacement ShownPlacement() const;

private:
    void AddControls(const PicturePlacement& placement);
    void OnBrowse();
    void UpdateControls();
    // A picture switched on must load; false after telling the user.
    bool ConfirmPicture();

    ProductionSettings& m_settings;
    wxSize m_frameSize;
    wxCheckBox* m_enabled = nullptr;
    wxTextCtrl* m_path = nullptr;
    wxButton* m_browse = nullptr;
    std::array<wxRadioButton*, 9> m_anchors{};
    wxSpinCtrl* m_marginX = nullptr;
    wxSpinCtrl* m_marginY = nullptr;
    wxSpinCtrl* m_scale = nullptr;
    wxSpinCtrl* m_opacity = nullptr;
    wxCheckBox* m_keyOn = nullptr;
    wxColourPickerCtrl* m_keyColour = nullptr;
    wxSpinCtrl* m_tolerance = nullptr;
    PicturePlacementPreview* m_preview = nullptr;
};
