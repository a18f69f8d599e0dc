#pragma once
// The rich-text editor: a text control with a font name box, a font size box, a colour
// button and a toolbar for bold, italic, underline, paragraph alignment and the
// owner's fit option and text placement. Embedded by panes that keep formatted text
// as RTF; the owner hears of changes through RichTextEditorOwner.
#include <string>
#include <string_view>

#include <wx/panel.h>

#include "ui/editors/RichTextEditorOwner.h"

class ColourSwatchButton;
class FontPickerCombo;
class FontSizeCombo;
class RichTextCtrl;
class wxBitmapToggleButton;
class wxRichTextEvent;

class RichTextEditor : public wxPanel, public RichTextEditorSink {
public:
    static constexpr int kMinSizeTwips = 20;
    static constexpr int kMaxSizeTwips = 32760;
    static constexpr int kDefaultSizeTwips = 360;

    explicit RichTextEditor(wxWindow* parent, wxWindowID id = wxID_ANY);

    // The face the editor starts with; owners reset to the same.
    static wxString DefaultFace();

    void SetOwner(RichTextEditorOwner* owner)
    {
        m_owner = owner;
        UpdateToolStates();
    }
    std::string GetRtf();
    wxString GetPlainText();
    void SetRtf(std::string_view rtf);
    // The whole text in face at 18 points in the automatic colour, nothing else set.
    void ResetFormat(const wxString& face);

    RichTextCtrl& Edit() { return *m_edit; }
    FontPickerCombo& FaceCombo() { return *m_face; }
    FontSizeCombo& SizeCombo() { return *m_size; }
    ColourSwatchButton& ColourButton() { return *m_colour; }
    // The toolbar button of a RichTextControl id, or null.
    wxBitmapToggleButton* ToolButton(int id) const;
    // Shows the buttons checked that match the selection and the owner's values.
    void UpdateToolStates();

    // Applies the face typed or chosen in the font name box (nothing for an empty text).
    void ApplyFace();
    // Applies the size typed or chosen in the size box; a size that is no number or
    // out of range shows a hint at the box and changes nothing. False then.
    bool ApplySize();

    void OnContentChanged() override;

private:
    void BuildToolBar();
    void TellFormatApplied();
    void OnTool(wxCommandEvent& event);
    void OnEditKey(wxKeyEvent& event);
    void OnEditChanged(wxCommandEvent& event);
    void OnColourChosen(wxCommandEvent& event);
    // Shows the selection's face, size and colour in the boxes and the colour button,
    // unless the focus is in one of the boxes.
    void ShowSelectionFormat();
    void ShowSizeHint(int stringId);
    bool FocusInCombos() const;

    RichTextEditorOwner* m_owner = nullptr; // not owned
    FontPickerCombo* m_face;
    FontSizeCombo* m_size;
    ColourSwatchButton* m_colour;
    wxPanel* m_tools = nullptr;
    RichTextCtrl* m_edit;
};
