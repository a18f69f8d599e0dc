#pragma once
// The main window's settings as the timeline and its docked pane read them. The
// option-flag word, the hint option and the five snapping switches live in the general
// settings and are reached through them; the second-video choice, the captions
// question and the caption preview switch are kept here, in the main window's profile
// section, each entry by name so that a profile without them reads the defaults. The
// docked height of the timeline bar is the bar layout's; the main window keeps it in
// step.
#include <array>
#include <cstdint>

#include <wx/string.h>

#include "document/settings/GeneralSettings.h"

class ProductionSettings;
class ProfileStore;

// How a second video is combined with the main one, as the user chose it last: one of
// two choices, and whether the choice is remembered so that nobody is asked again.
struct SecondVideoLayout {
    int choice = 1;
    bool remembered = false;
    bool operator==(const SecondVideoLayout&) const = default;
};

// Whether a recording's captions are added: asked each time, or the answer the user
// chose to keep (0 adds them, 1 leaves them out).
struct CaptionQuestion {
    static constexpr int kAdd = 0;
    static constexpr int kLeaveOut = 1;
    bool ask = true;
    int rememberedAnswer = kAdd;
    bool operator==(const CaptionQuestion&) const = default;
};

class MainWindowSettings {
public:
    // Bit of the option-flag word: a notice tells when only a video's sound was placed.
    static constexpr uint32_t kOptionMediaNotice = 0x400;
    // The general settings' words behind the snapping switches, in their order.
    static constexpr std::array<int GeneralSettings::*, 5> kSnapSwitchWords = {
        &GeneralSettings::option73, &GeneralSettings::option74, &GeneralSettings::option75,
        &GeneralSettings::option76, &GeneralSettings::option77};

    // settings outlives the record.
    explicit MainWindowSettings(ProductionSettings& settings) : m_settings(settings) {}

    bool IsOptionSet(uint32_t mask) const;
    void SetOptionFlag(uint32_t mask, bool on);
    bool AreHintsOn() const;
    std::array<bool, 5> GetSnapSwitches() const;

    // Reads the kept values from section; missing or unknown values give the defaults.
    void Load(const ProfileStore& profile, const wxString& section);
    void Save(ProfileStore& profile, const wxString& section) const;

    SecondVideoLayout secondVideo;
    CaptionQuestion captions;
    // Whether the preview draws the project's captions while it is edited.
    bool captionPreview = true;
    // The timeline bar's height while docked at the top or bottom; -1 when unset.
    int dockedTimelineHeight = -1;

private:
    ProductionSettings& m_settings;
};
