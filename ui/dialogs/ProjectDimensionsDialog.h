#pragma once
// The frame size of the whole project: one of the presets (with its picture and size),
// a custom width and height (with or without the proportions kept), or the size of the
// source clips. When the frame is smaller than the clips, the user chooses whether it
// follows the recorded activity (projects with recordings) or the clips are scaled.
// OK writes the choice into the record it was given; while the dimensions were never
// confirmed there is no Cancel.
#include <optional>

#include <wx/checkbox.h>
#include <wx/radiobut.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "ui/dialogs/core/DimensionsChoice.h"
#include "ui/toolkit/dialogs/DialogBase.h"

class PresetList;
class ProjectDimensions;
class TextIconComboBox;

class ProjectDimensionsDialog : public DialogBase {
public:
    ProjectDimensionsDialog(wxWindow* parent, ProjectDimensions& dimensions, const PresetList& presets,
                            FrameSize sourceSize, bool specialRecordings);

    TextIconComboBox* Sizes() const { return m_sizes; }
    wxTextCtrl* WidthEdit() const { return m_width; }
    wxTextCtrl* HeightEdit() const { return m_height; }
    wxCheckBox* KeepAspect() const { return m_keepAspect; }
    wxRadioButton* Follow() const { return m_follow; }
    wxRadioButton* Scale() const { return m_scale; }
    const DimensionsChoice& Choice() const { return m_choice; }
    // The combo box entry the user picked, as a selection in the list does.
    void SelectEntry(int entry);
    // Leaving an edit: a side below 16 is told at the edit, which keeps the focus.
    void LeaveEdit(bool width);
    // OK: false (after telling why) while a side is below 16.
    bool Confirm();

private:
    void FillSizes();
    void ShowSize();
    void UpdateEnabling();
    void OnTyped(bool width);
    int EditValue(const wxTextCtrl* edit) const;

    ProjectDimensions& m_dimensions;
    DimensionsChoice m_choice;
    TextIconComboBox* m_sizes;
    wxTextCtrl* m_width;
    wxTextCtrl* m_height;
    wxCheckBox* m_keepAspect;
    wxStaticText* m_smallerNote;
    wxRadioButton* m_follow;
    wxRadioButton* m_scale;
};
