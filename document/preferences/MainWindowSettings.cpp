/*
 * Gives the main window one view of settings kept in two places. The option word, the hints and
 * the snapping switches are read from the general settings at each call, so no copy here can go
 * stale. The second-video, caption and preview values are members, which Load fills from a profile
 * section and Save writes back under the same entry names. The docked timeline height takes part
 * in neither.
 */
#include "document/preferences/MainWindowSettings.h"

#include "document/settings/ProductionSettings.h"
#include "platform/profile/ProfileStore.h"

namespace {

const wxString kSecondVideoChoice = "SecondVideoChoice";
const wxString kSecondVideoRemembered = "SecondVideoRemembered";
const wxString kAskAboutCaptions = "AskAboutCaptions";
const wxString kCaptionAnswer = "CaptionAnswer";
const wxString kCaptionPreview = "CaptionPreview";

// A stored choice of two, or fallback when the profile holds anything else.
int ReadChoice(const ProfileStore& profile, const wxString& section, const wxString& entry, int fallback)
{
    const int value = profile.GetInt(section, entry, fallback);
    // With fallback 1, a stored 7 reads as 1, so callers can rely on getting 0 or 1 as long as
    // their fallback is one of them.
    return value == 0 || value == 1 ? value : fallback;
}

} // namespace

bool MainWindowSettings::IsOptionSet(uint32_t mask) const
{
    // With a mask of several bits, one set bit is enough.
    return (static_cast<uint32_t>(m_settings.general.optionWord) & mask) != 0;
}

void MainWindowSettings::SetOptionFlag(uint32_t mask, bool on)
{
    m_settings.SetOptionFlag(mask, on);
}

bool MainWindowSettings::AreHintsOn() const
{
    return m_settings.general.showHints != 0;
}

std::array<bool, 5> MainWindowSettings::GetSnapSwitches() const
{
    std::array<bool, 5> switches{};
    for (size_t index = 0; index < switches.size(); ++index)
        switches[index] = m_settings.general.*kSnapSwitchWords[index] != 0;
    return switches;
}

void MainWindowSettings::Load(const ProfileStore& profile, const wxString& section)
{
    // A fresh object supplies the fallbacks, so the defaults are stated once, in the struct, and a
    // second Load does not fall back to values left by the first.
    const SecondVideoLayout secondDefaults;
    secondVideo.choice = ReadChoice(profile, section, kSecondVideoChoice, secondDefaults.choice);
    secondVideo.remembered = ReadChoice(profile, section, kSecondVideoRemembered, secondDefaults.remembered) != 0;
    const CaptionQuestion captionDefaults;
    captions.ask = ReadChoice(profile, section, kAskAboutCaptions, captionDefaults.ask) != 0;
    captions.rememberedAnswer = ReadChoice(profile, section, kCaptionAnswer, captionDefaults.rememberedAnswer);
    captionPreview = ReadChoice(profile, section, kCaptionPreview, 1) != 0;
}

void MainWindowSettings::Save(ProfileStore& profile, const wxString& section) const
{
    profile.WriteInt(section, kSecondVideoChoice, secondVideo.choice);
    profile.WriteInt(section, kSecondVideoRemembered, secondVideo.remembered);
    profile.WriteInt(section, kAskAboutCaptions, captions.ask);
    profile.WriteInt(section, kCaptionAnswer, captions.rememberedAnswer);
    profile.WriteInt(section, kCaptionPreview, captionPreview);
}
