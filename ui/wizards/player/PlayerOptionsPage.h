#pragma once
// The base of the player options sheet's pages: the sheet, the settings it edits, and
// the flag that keeps the page's own filling of its controls from counting as edits.
#include <cstdint>
#include <optional>

#include <wx/panel.h>

#include "ui/wizards/player/PlayerOptionValues.h"

class PlayerOptionsSheet;
class ProductionSettings;
class wxBoxSizer;
class wxTextCtrl;

class PlayerOptionsPage : public wxPanel {
public:
    explicit PlayerOptionsPage(PlayerOptionsSheet& sheet);

    // The page is shown: its controls take the settings.
    virtual void Activate() {}
    // The page is left (another page or OK): false keeps the user on it.
    virtual bool Leave() { return true; }
    bool IsModified() const { return m_modified; }

protected:
    ProductionSettings& Settings();
    PlayerOptionsSheet& Sheet() { return m_sheet; }
    // The page's own sizer, inside the page's margin.
    wxBoxSizer* CreatePageSizer();
    // Lays the page out again after controls were shown or hidden; the sheet grows
    // when the page needs more room.
    void RelayoutPage();
    // An edit of the user's, not the page's own filling.
    void MarkModified();

    // The number an edit holds, brought into lo..hi; the edit shows the clamped
    // number unless only the low bound was passed and writeBackLow is false. None
    // while the edit holds no number.
    static std::optional<int> ReadClampedEdit(wxTextCtrl* edit, int lo, int hi, bool writeBackLow = true);

    bool m_updating = false;

private:
    PlayerOptionsSheet& m_sheet;
    bool m_modified = false;
};

// Sets m_updating for a scope.
class PageUpdating {
public:
    explicit PageUpdating(bool& flag) : m_flag(flag), m_old(flag) { flag = true; }
    ~PageUpdating() { m_flag = m_old; }
    PageUpdating(const PageUpdating&) = delete;
    PageUpdating& operator=(const PageUpdating&) = delete;

private:
    bool& m_flag;
    bool m_old;
};
