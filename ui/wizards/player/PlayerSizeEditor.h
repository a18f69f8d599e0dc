#pragma once
// The player page's size without a project to size it from (the preset wizard): a
// size chosen from the page's list, or the video area and the second area typed in.
// A typed value the player cannot take is refused with a hint at its field, which
// shows the settings' value again.
#include <array>
#include <functional>

#include <wx/panel.h>

#include "ui/dialogs/core/OutputSizeLayout.h"

class ProductionSettings;
class wxRadioButton;
class wxStaticText;
class wxTextCtrl;

class PlayerSizeEditor : public wxPanel {
public:
    enum Field { VideoWidth, VideoHeight, SecondWidth, SecondHeight };

    // settings: the record the page edits now; changed: after the size or the way it
    // is chosen changed.
    PlayerSizeEditor(wxWindow* parent, std::function<ProductionSettings&()> settings, std::function<void()> changed);

    // Shows the settings' size for layout: typed when the settings keep a typed size.
    void ShowFor(const PlayerLayoutTemplate& layout);
    bool Typed() const;
    // Takes every field; false, with a hint, when one is refused.
    bool TakeFields();
    // The typed size as a row of the size list.
    OutputSizeLayout TypedLayout() const;

    wxRadioButton* ListedRadio() const { return m_listed; }
    wxRadioButton* TypedRadio() const { return m_typed; }
    wxTextCtrl* FieldEdit(Field field) const { return m_fields[field]; }

private:
    void ChooseTyped(bool typed);
    void EnableFields();
    void ShowSettings();
    // Takes the field's text; false (the stored value shown again) when refused.
    bool TakeField(Field field);

    std::function<ProductionSettings&()> m_settings;
    std::function<void()> m_changed;
    PlayerLayoutTemplate m_layout;
    wxRadioButton* m_listed = nullptr;
    wxRadioButton* m_typed = nullptr;
    std::array<wxTextCtrl*, 4> m_fields{};
    wxStaticText* m_secondLabel = nullptr;
};
