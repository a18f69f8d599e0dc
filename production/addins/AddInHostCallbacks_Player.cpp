// What add-ins learn about the player of a packaged output (types 8, 9 and 14): its
// switches, the names of its page, companion files and extra outputs.
#include "production/addins/AddInHostCallbacks.h"

#include "document/output/FileNameText.h"
#include "document/markup/MarkupDocument.h"
#include "document/output/OutputFileNames.h"
#include "document/output/OutputFileSet.h"
#include "document/output/OutputNaming.h"
#include "platform/files/PathHelpers.h"
#include "production/history/HistorySettingsRoles.h"
#include "production/player/PlayerPageTexts.h"
#include "production/session/ProductionSession.h"
#include "production/session/SessionRoles.h"

namespace {

// The two sizes of the player's window.
constexpr const char* kFullWindowText = "window";
constexpr const char* kFixedSizeText = "fixed";

// Indexed by the PlayerFlag values 0 to 2, so the order must stay that of the enumeration;
// FullWindow has no entry because it is written as the Size text.
const char* const kFlagNames[] = {"AutoPlay", "Loop", "Controls"};

// Writes out in both cases, so a false answer leaves no old text behind, and hands present back so
// that a caller can return it directly. out must not be null.
bool Named(wxString* out, bool present, const wxString& name)
{
    *out = present ? name : wxString();
    return present;
}

} // namespace

const ProductionSettings* AddInHostCallbacks::Settings() const
{
    return m_session ? m_session->settings : nullptr;
}

bool AddInHostCallbacks::ShowsPlayerPage() const
{
    const ProductionSettings* s = Settings();
    // s is tested first because the role functions take a reference. Style 2 is enough with the
    // page switch off; a player type of another style needs the switch.
    return s && IsPlayerOutputType(OutputTypeOf(*s)) && (PageStyle(*s) == 2 || PlayerPageOn(*s));
}

bool AddInHostCallbacks::PlayerFlagOn(PlayerFlag flag) const
{
    const ProductionSettings* s = Settings();
    if (!s)
        return false;
    switch (flag) {
    case PlayerFlag::AutoPlay: return PlayerAutoPlayOn(*s);
    case PlayerFlag::Loop: return PlayerLoopOn(*s);
    case PlayerFlag::Controls: return PlayerControlsOn(*s);
    case PlayerFlag::FullWindow: return PlayerFullWindowOn(*s);
    }
    // Reached only by a number cast to PlayerFlag that is none of the four, such as 7.
    return false;
}

bool AddInHostCallbacks::CompanionFolderName(wxString* name) const
{
    // The packaged outputs that keep their player's files in a folder beside them.
    const ProductionSettings* s = Settings();
    // Type 0 stands for a missing session. It matches neither packaged type, so the next line
    // never gets as far as dereferencing a null s.
    const uint32_t type = s ? OutputTypeOf(*s) : 0;
    const bool packaged = (type == OutputType::Player || type == OutputType::PlayerMpeg4) && PlayerPageOn(*s);
    wxString folder = OutputTitle() + OutputNames::kSubFolderSuffix;
    // Relies on the suffix ending in a one-character separator; without it the folder name would
    // lose its last letter.
    folder.RemoveLast(); // the separator
    return Named(name, packaged, folder);
}

bool AddInHostCallbacks::PlayerFileName(wxString* name) const
{
    // The page that plays the player, when the production lists one.
    if (m_session && m_outputFiles) {
        // Only file names are compared, so the folder a listed file lies in does not matter. The
        // first match ends the search.
        const wxString page = GetFileNameOfPath(PlayerPagePath(m_session->outputFileName));
        for (const wxString& file : m_outputFiles->Files())
            if (GetFileNameOfPath(file) == page)
                return Named(name, true, page);
    }
    return Named(name, false, {});
}

bool AddInHostCallbacks::CompanionFileName(wxString* name) const
{
    return Named(name, ShowsPlayerPage(), OutputTitle() + OutputNames::kPageSuffixA);
}

bool AddInHostCallbacks::PackagePageName(wxString* name) const
{
    const ProductionSettings* s = Settings();
    // ShowsPlayerPage must stay first: it is false for null settings and so guards both uses of
    // *s. The Player type also needs per-item names; the other player types do not.
    const bool packaged = ShowsPlayerPage() && (PerItemNamesOn(*s) || OutputTypeOf(*s) != OutputType::Player);
    return Named(name, packaged, OutputTitle() + OutputNames::kPackagePageSuffix);
}

std::vector<wxString> AddInHostCallbacks::ExtraOutputs() const
{
    std::vector<wxString> names;
    const ProductionSettings* s = Settings();
    // Covers m_session as well, which is used below: settings exist only with a session.
    if (!s)
        return names;
    if (ExtraMpeg4OutputOn(*s))
        names.push_back(MakeSuffixedName(m_session->outputPath, s));
    if (ExtraAudioOutputOn(*s))
        names.push_back(MakeAudioCompanionName(m_session->outputPath, s));
    // A switch that is on without a path adds nothing, so the list holds no empty name from here.
    if (ExtraFileOn(*s) && !s->output.extraFilePath.empty())
        names.push_back(GetFileNameOfPath(s->output.extraFilePath));
    return names;
}

wxString AddInHostCallbacks::PlayerOptionsXml() const
{
    MarkupDocument doc;
    doc.BeginElement("PlayerOptions");
    // A switch that is off writes no element, so its absence means off. The bound 3 is the length
    // of kFlagNames.
    for (int flag = 0; flag < 3; ++flag)
        if (PlayerFlagOn(static_cast<PlayerFlag>(flag)))
            doc.WriteValue(kFlagNames[flag], MarkupValueType::Int32, 1);
    doc.WriteText("Size", PlayerFlagOn(PlayerFlag::FullWindow) ? kFullWindowText : kFixedSizeText);
    wxString text;
    if (BackgroundColour(&text))
        doc.WriteText("Colour", text);
    if (const ProductionSettings* s = Settings()) {
        doc.WriteText("Skin", GetFileNameOfPath(PlayerSkinText(*s)));
        // text is used again here; it is written only when the companion switch is on and the
        // player page shows.
        if (CompanionFileOn(*s) && CompanionFileName(&text))
            doc.WriteText("CompanionFile", text);
    }
    int quality = 0;
    if (Quality(&quality))
        doc.WriteValue("Quality", MarkupValueType::Int32, quality);
    doc.EndElement("PlayerOptions");
    return doc.Text();
}
