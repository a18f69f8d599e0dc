#pragma once
// The general preferences: the working folder, the working-copy auto-save and its
// interval, the hints, the notices (all, none, or some as they are), five switches and
// the default lengths of pictures, captions and objects and of production previews. The
// five switches and the captions' length are kept with the settings only: the page says
// that nothing acts on them.
// Leaving the page checks the folder (and offers to create it) and every number; the
// values go into the settings copy only, so the caller applies them after OK.
#include <array>
#include <memory>

#include <wx/checkbox.h>
#include <wx/textctrl.h>

#include "ui/dialogs/DurationSpinEdit.h"
#include "ui/dialogs/PreferencesPage.h"

class ProductionSettings;
class wxSpinButton;

class PreferencesPage541 : public PreferencesPage {
public:
    static constexpr int kMinimumMinutes = 1;
    static constexpr int kMaximumMinutes = 60;

    PreferencesPage541(wxWindow* parent, ProductionSettings& settings, const wxString& programDataFolder);

    bool Leave() override;

    wxTextCtrl* Folder() const { return m_folder; }
    wxTextCtrl* Minutes() const { return m_minutes; }
    wxCheckBox* AutoSave() const { return m_autoSave; }
    wxCheckBox* AllNotices() const { return m_allNotices; }
    DurationSpinEdit& Duration(int index) const { return *m_durations[static_cast<size_t>(index)]; }
    static constexpr int kDurationCount = 5;

private:
    wxCheckBox* AddCheck(wxSizer* sizer, int id, int labelId, bool checked);
    void FollowAutoSave();
    void OnBrowse();
    bool ReadFolder(wxString* folder);
    bool ReadMinutes(int* minutes);

    ProductionSettings& m_settings;
    wxString m_programDataFolder;
    wxTextCtrl* m_folder;
    wxCheckBox* m_autoSave;
    wxTextCtrl* m_minutes;
    wxSpinButton* m_minutesSpin;
    wxCheckBox* m_allNotices;
    std::array<std::unique_ptr<DurationSpinEdit>, kDurationCount> m_durations;
};
