#pragma once
// The production information's details: the language from a list, the category and
// notes as texts, a two-way rating and a three-way audience.
#include <array>

#include <wx/choice.h>
#include <wx/radiobut.h>

#include "ui/dialogs/FolderOptionsPageBase.h"

class FolderOptionsPage3081 : public FolderOptionsPageBase {
public:
    FolderOptionsPage3081(wxWindow* parent, PropertyValueList& values);

    void Leave() override;

    wxChoice* Language() const { return m_language; }

private:
    wxChoice* m_language;
    std::array<wxRadioButton*, 2> m_rating{};
    std::array<wxRadioButton*, 3> m_audience{};
};
