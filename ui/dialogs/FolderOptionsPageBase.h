#pragma once
// A page of the production information sheet: a labelled text for each property whose
// dialog control the page holds, filled from the record's property values; leaving the
// page stores every non-empty text (an emptied text leaves its value as it was). A page
// scrolls when the sheet is lower than its texts, as on a small screen.
#include <utility>
#include <vector>

#include <wx/scrolwin.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>

class PropertyValueList;

class FolderOptionsPageBase : public wxScrolledWindow {
public:
    // controlIds: the property controls of the page, in the order shown.
    FolderOptionsPageBase(wxWindow* parent, int templateId, PropertyValueList& values,
                          const std::vector<int>& controlIds);

    virtual void Leave();

protected:
    wxFlexGridSizer* Grid() const { return m_grid; }
    // The label of the property shown in control controlId.
    wxString LabelOf(int controlId) const;

    PropertyValueList& m_values;

private:
    wxFlexGridSizer* m_grid;
    std::vector<std::pair<int, wxTextCtrl*>> m_texts;
};
