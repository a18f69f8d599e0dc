#pragma once
// The box a player with its own page shows before it plays: a picture or a text, a
// caption, a link text, a background picture and the box's size. The fields are
// copied when the dialog opens and written back only on OK, once the size is within
// its range.
#include <memory>
#include <optional>
#include <vector>

#include "ui/toolkit/dialogs/DialogBase.h"
#include "ui/wizards/player/PictureComboField.h"

class ProductionSettings;
class wxCheckBox;
class wxRadioButton;
class wxTextCtrl;

class AppearanceDialog3118 : public DialogBase {
public:
    AppearanceDialog3118(wxWindow* parent, ProductionSettings& settings);

    wxRadioButton* PictureRadio() const { return m_showsPicture; }
    wxRadioButton* TextRadio() const { return m_showsText; }
    wxCheckBox* FramedCheck() const { return m_framed; }
    PictureComboField& Picture() const { return *m_picture; }
    PictureComboField& Background() const { return *m_background; }
    wxTextCtrl* TextField() const { return m_text; }
    wxTextCtrl* CaptionField() const { return m_caption; }
    wxTextCtrl* LinkField() const { return m_link; }
    wxTextCtrl* WidthField() const { return m_width; }
    wxTextCtrl* HeightField() const { return m_height; }
    // OK: every field once the pictures are usable and the size is in range; false,
    // with a message or a hint, otherwise.
    bool Confirm();

private:
    struct NumberField {
        wxTextCtrl* edit;
        int minimum, maximum;
    };
    wxTextCtrl* AddNumberRow(wxSizer* grid, int labelId, int editId, int spinId, int value, int minimum, int maximum);
    wxTextCtrl* AddTextRow(wxSizer* grid, int labelId, int id, const wxString& text);
    // The picture's controls with its radio, the text's with its own.
    void EnableBySource();
    // The number in field, or nothing (with a message) when it is not within its range.
    std::optional<int> ReadNumber(const NumberField& field);

    ProductionSettings& m_settings;
    wxRadioButton* m_showsPicture = nullptr;
    wxRadioButton* m_showsText = nullptr;
    wxCheckBox* m_framed = nullptr;
    std::unique_ptr<PictureComboField> m_picture;
    std::unique_ptr<PictureComboField> m_background;
    wxTextCtrl* m_text = nullptr;
    wxTextCtrl* m_caption = nullptr;
    wxTextCtrl* m_link = nullptr;
    wxTextCtrl* m_width = nullptr;
    wxTextCtrl* m_height = nullptr;
    std::vector<NumberField> m_numbers;
};
