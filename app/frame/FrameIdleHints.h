#pragma once
// The main window's usage hints: after 7 s without input, while the media library is
// shown and hints are on, a balloon says what to do next (bring media in, put a
// library file on the timeline, move through the project on the time ruler). Each
// hint shows at most three times over all runs, and at least ten idle periods apart;
// input hides it. UI thread only.
#include <array>
#include <functional>
#include <optional>

#include <wx/gdicmn.h>

#include "ui/toolkit/core/InactivityTimerManager.h"

class GeneralSettings;
class wxWindow;

class FrameIdleHints : public InactivityWatcher {
public:
    static constexpr uint32_t kIdleTimeoutMs = 7000;
    static constexpr int kMaxTimesShown = 3;
    static constexpr int kPeriodsBetween = 10;
    static constexpr int kShownMs = 10000;

    enum Hint : int { BringMediaIn, PlaceLibraryFile, MoveOnRuler, kHintCount };
    struct Choice {
        Hint hint;
        wxPoint anchor; // on the screen
    };
    using Chooser = std::function<std::optional<Choice>()>;

    // choose answers the hint the window calls for now (none while no hint applies);
    // general keeps how often each was shown, and save stores it. timers: the
    // process's inactivity service unless given.
    FrameIdleHints(wxWindow& owner, GeneralSettings& general, Chooser choose, std::function<void()> save,
                   InactivityTimerManager* timers = nullptr);

    static int StringIdOf(Hint hint);
    // Every hint may show three times again, from the next idle period on.
    void Reset();

    void OnIdleTimeout() override;
    void OnActivityResumed() override;

private:
    int& TimesShown(Hint hint);

    wxWindow& m_owner;
    GeneralSettings& m_general;
    Chooser m_choose;
    std::function<void()> m_save;
    std::array<int, kHintCount> m_countdowns{}; // idle periods until a hint may show again
};
