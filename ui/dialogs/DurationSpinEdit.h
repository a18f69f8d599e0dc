#pragma once
// An edit with a spin button for a duration kept in milliseconds and shown in seconds:
// with one decimal when the spin steps in tenths, in whole seconds when it steps in
// seconds. A text the user left as it was shown reads back as the value it came from.
#include <cstdint>
#include <optional>

#include <wx/sizer.h>
#include <wx/spinbutt.h>
#include <wx/textctrl.h>

class DurationSpinEdit {
public:
    // The spin button takes the id after the edit's; the range is in tenths of a second.
    DurationSpinEdit(wxWindow* parent, int editId, int minimumTenths, int maximumTenths, int tenthsPerStep = 1);

    wxSizer* Sizer() const { return m_sizer; }
    wxTextCtrl* Edit() const { return m_edit; }
    wxSpinButton* Spin() const { return m_spin; }

    void Show(int64_t milliseconds);
    // The duration the edit stands for; nothing, with the edit selected and the range
    // told, when the text is no number or lies outside the range.
    std::optional<int64_t> Read();

private:
    wxString TextOfTenths(int64_t tenths) const;
    void OnSpin(wxSpinEvent& event);

    wxBoxSizer* m_sizer;
    wxTextCtrl* m_edit;
    wxSpinButton* m_spin;
    int m_minimumTenths;
    int m_maximumTenths;
    int m_tenthsPerStep;
    int64_t m_shownMilliseconds = 0;
    wxString m_shownText;
};
