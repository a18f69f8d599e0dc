#pragma once
// The production information: six free texts a production carries along (title,
// author and the like), its duration (shown, not edited), how the duration is
// written, and which listing the outputs get. Edits the wizard's record directly.
#include <array>

#include "ui/toolkit/dialogs/DialogBase.h"

class ProductionSettings;
class wxChoice;
class wxRadioButton;
class wxTextCtrl;

class ProductionInfoDialog : public DialogBase {
public:
    // The character the first text may not hold, and what replaces it.
    static constexpr wchar_t kReplacedCharacter = L'|';
    static constexpr wchar_t kReplacement = L'/';

    ProductionInfoDialog(wxWindow* parent, ProductionSettings& settings);

    bool TransferDataFromWindow() override;
    wxTextCtrl* Text(int controlId) const;
    wxRadioButton* Listing(int index) const { return m_listing[static_cast<size_t>(index)]; }
    wxChoice* DurationMode() const { return m_durationMode; }

private:
    ProductionSettings& m_settings;
    std::array<wxTextCtrl*, 7> m_texts{};
    std::array<wxRadioButton*, 3> m_listing{};
    wxChoice* m_durationMode;
};
