#pragma once
// What add-ins learn about the production they serve: its output path, folder, title
// and type, its information texts, the kinds of files it writes and where they are,
// and the values derived from its settings. One per production, given to the
// AddInManager, which answers the add-ins' calls with it. Every query gives an empty
// or zero answer without a session.
//
// Threads: queried from add-in threads while the production's session lives and its
// settings no longer change (after the run).
#include <array>
#include <cstdint>
#include <vector>

#include <wx/string.h>

class OutputFileSet;
class ProductionSettings;
class ProductionSession;

class AddInHostCallbacks {
public:
    // The output kinds add-ins name files by; the code of a kind is its index.
    static constexpr int kKindCount = 23;
    static const std::array<const char*, kKindCount>& KindNames();
    // The code of the kind named by the first length characters of name; -1 for none.
    static int KindCodeOf(const wxString& name);

    AddInHostCallbacks(const ProductionSession* session, const OutputFileSet* outputFiles);
    virtual ~AddInHostCallbacks() = default;

    // ----- The output -----
    wxString OutputTitle() const;
    // The name of the output type; false (and a fixed placeholder) for a type without one.
    bool OutputTypeName(wxString* name) const;
    // The same for the companion output's type.
    bool CompanionTypeName(wxString* name) const;
    wxString OutputPath() const;
    // The settings' output folder, created when missing, ending in a separator.
    wxString OutputFolder() const;
    // ----- Information texts -----
    std::vector<wxString> PropertyNames() const;
    wxString PropertyText(const wxString& name) const;
    // ----- Files -----
    int SegmentCount() const;
    int SegmentFileCount() const;
    int OutputFileCount() const;
    std::vector<wxString> OutputFiles() const;
    int64_t TotalOutputSize() const;
    std::vector<int> PresentKinds() const;
    bool IsKindPresent(int code) const;
    int KindFileCount(int code) const;
    // Empty when index is not below the kind's file count.
    wxString KindFilePath(int code, int index) const;
    int64_t KindFileSize(int code, int index) const;
    // ----- Derived from the settings -----
    bool OutputSize(int* width, int* height) const;
    // Whole seconds of the production; false without a session or model.
    bool ProductionLengthSeconds(int64_t* seconds) const;
    // "RRGGBB"; false when no colour is set.
    bool BackgroundColour(wxString* text) const;
    std::vector<wxString> OutputNames() const;
    bool Quality(int* quality) const;
    // ----- The player and its companion files (AddInHostCallbacks_Player.cpp) -----
    // The four player switches add-ins may ask about; FullWindow needs the player page too.
    enum class PlayerFlag : int { AutoPlay = 0, Loop = 1, Controls = 2, FullWindow = 3 };
    bool PlayerFlagOn(PlayerFlag flag) const;
    // Each false (and name empty) when the production writes no such file or folder.
    bool CompanionFolderName(wxString* name) const;
    bool PlayerFileName(wxString* name) const;
    bool CompanionFileName(wxString* name) const;
    bool PackagePageName(wxString* name) const;
    // The names of the extra outputs the settings ask for, in a fixed order.
    std::vector<wxString> ExtraOutputs() const;
    // <PlayerOptions>: the switches that are on, the window size, colour, skin,
    // quality and companion file.
    wxString PlayerOptionsXml() const;

private:
    // The settings, or null without a session.
    const ProductionSettings* Settings() const;
    // Types 8, 9 and 14 whose player page shows (page style 2 or the page switch).
    bool ShowsPlayerPage() const;

    const ProductionSession* const m_session; // not owned
    const OutputFileSet* const m_outputFiles; // not owned
};
