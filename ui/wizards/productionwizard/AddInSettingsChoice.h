#pragma once
// The named settings of the production add-in that takes the output: the add-in's
// title, a list of the settings it keeps and a button that has it make new ones.
// Choosing a row tells the add-in which settings to use and the owner which name was
// chosen. (The button is not a row of the list: moving through the list with the keys
// chooses each row it passes.)
#include <functional>

#include <wx/panel.h>

class AddInManager;
class wxButton;
class wxChoice;
class wxStaticText;

class AddInSettingsChoice : public wxPanel {
public:
    AddInSettingsChoice(wxWindow* parent, int id);

    // Reads the settings of the manager's wizard add-in and selects the row of chosen
    // (the first row when chosen is not among them); false when the manager holds no
    // such add-in or it does not answer. The manager must outlive the list.
    bool Fill(AddInManager& manager, const wxString& chosen);

    wxChoice* Choice() const { return m_choice; }
    wxButton* NewSettingsButton() const { return m_newSettings; }
    wxStaticText* Title() const { return m_title; }
    // The settings shown as chosen; empty when the add-in keeps none.
    const wxString& ChosenName() const { return m_lastChosen; }
    // Told the name of the settings the user chose.
    std::function<void(const wxString& name)> onChosen;

private:
    void OnChoice();
    void OnNewSettings();
    void Choose(const wxString& name);

    AddInManager* m_manager = nullptr;
    wxString m_lastChosen; // the settings shown as chosen
    wxStaticText* m_title;
    wxChoice* m_choice;
    wxButton* m_newSettings;
};
