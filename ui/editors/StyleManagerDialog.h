#pragma once
// The style manager: the user adds his own picture styles for overlay objects, names
// them, sets their nine-slice margins and marker point on a preview of the picture,
// and deletes styles no object uses. Works on the caller's list of entries; the
// caller writes them back when the dialog ends with OK.
#include <vector>

#include <wx/image.h>
#include <wx/timer.h>

#include "ui/editors/core/StyleEditEntries.h"
#include "ui/toolkit/dialogs/DialogBase.h"

class StyleMarginPreview;
class wxButton;
class wxCheckBox;
class wxListCtrl;
class wxListEvent;
class wxStaticText;
class wxTextCtrl;

class StyleManagerDialog : public DialogBase {
public:
    static constexpr int kRetryMs = 200;

    // keysInUse: the style keys of the project's objects, whose styles cannot be deleted.
    StyleManagerDialog(wxWindow* parent, std::vector<StyleEditEntry>& entries, std::vector<wxString> keysInUse);
    ~StyleManagerDialog() override;

    // Checks the selected style's fields; messages only when not silent.
    bool Validate(bool silent);
    // Takes the fields into entry index; false when they do not pass.
    bool CommitRow(int index);
    void LoadRow(int row);
    void FillList();
    void EnableFields(bool on);
    // The add-picture button: asks for a picture and adds a new style of it.
    void AddPicture();
    // The delete button: deletes the selected styles unless an object uses one.
    void DeleteSelected();
    bool HasPendingRow() const { return m_pendingRow >= 0; }
    int SelectedRow() const;

private:
    wxWindow* BuildFields(wxWindow* parent);
    wxTextCtrl* AddNumber(wxWindow* parent, wxSizer* grid, int labelLine, int id, StyleField field);
    int EntryOfRow(int row) const;
    void SelectRow(int row);
    // Runs the validator of field; a bad value is corrected in place.
    bool ValidateField(StyleField field, bool silent);
    bool ReadFields(bool silent);
    void ShowFields();
    void ShowPreview();
    void ClearFields();
    bool LoadPicture(const wxString& path);

    void OnRowDeselected(wxListEvent& event);
    void OnRowSelected(wxListEvent& event);
    void OnRetryTimer(wxTimerEvent& event);
    void OnMarkerOn();
    // OK takes the selected style's fields first; false keeps the dialog open.
    bool ConfirmOk();

    std::vector<StyleEditEntry>& m_entries;
    const std::vector<wxString> m_keysInUse;
    wxString m_pathText;
    wxString m_nameText;
    wxString m_keyText;
    wxString m_definitionText;
    StyleNumbers m_numbers;
    bool m_markerOn = false;
    bool m_dirty[6] = {};
    bool m_updating = false; // the dialog fills its own fields
    int m_pendingRow = -1;
    wxTimer m_retryTimer;
    wxImage m_image;

    wxListCtrl* m_list = nullptr;
    wxTextCtrl* m_path = nullptr;
    wxTextCtrl* m_name = nullptr;
    wxTextCtrl* m_edits[6] = {};
    wxCheckBox* m_markerCheck = nullptr;
    wxStaticText* m_size = nullptr;
    StyleMarginPreview* m_preview = nullptr;
    wxButton* m_addButton = nullptr;
    wxButton* m_deleteButton = nullptr;
};
