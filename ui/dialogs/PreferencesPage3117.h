#pragma once
// The transition preferences: the length a new transition is given (0 to 5 seconds in
// tenths, 0 for none) and three switches of the settings copy, which nothing acts on, as
// the page says. A length the slider
// cannot show (more than 5 seconds) is kept while the slider is not moved.
#include <wx/checkbox.h>
#include <wx/slider.h>
#include <wx/stattext.h>

#include "ui/dialogs/PreferencesPage.h"

class ProductionSettings;

class PreferencesPage3117 : public PreferencesPage {
public:
    static constexpr int kStepsPerSecond = 10;
    static constexpr int kLongestSeconds = 5;

    PreferencesPage3117(wxWindow* parent, ProductionSettings& settings);

    bool Leave() override;

    wxSlider* Length() const { return m_length; }
    wxString LengthText() const { return m_lengthText->GetLabel(); }

private:
    void ShowLength();

    ProductionSettings& m_settings;
    wxSlider* m_length;
    wxStaticText* m_lengthText;
    int m_openedPosition = 0;
};
