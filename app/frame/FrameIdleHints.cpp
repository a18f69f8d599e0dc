/*
 * Turns idle timeouts into usage balloons. Each timeout asks the chooser for a hint, checks how
 * often that hint was shown and how long it still has to wait, and shows it at the chosen anchor.
 * The shown counts live in the settings and are saved at once, while the waits live in this object
 * and start at zero with it.
 */
#include "app/frame/FrameIdleHints.h"

#include "document/settings/GeneralSettings.h"
#include "ui/toolkit/controls/HintWindow.h"

namespace {

constexpr int kStrBringMediaIn = 1116, kStrPlaceLibraryFile = 1113, kStrMoveOnRuler = 1114;
constexpr int kHintOffset = 20;

} // namespace

FrameIdleHints::FrameIdleHints(wxWindow& owner, GeneralSettings& general, Chooser choose, std::function<void()> save,
                               InactivityTimerManager* timers)
    : InactivityWatcher(kIdleTimeoutMs, timers), m_owner(owner), m_general(general), m_choose(std::move(choose)),
      m_save(std::move(save))
{
}

int FrameIdleHints::StringIdOf(Hint hint)
{
    switch (hint) {
    case BringMediaIn: return kStrBringMediaIn;
    case PlaceLibraryFile: return kStrPlaceLibraryFile;
    default: return kStrMoveOnRuler;
    }
}

int& FrameIdleHints::TimesShown(Hint hint)
{
    switch (hint) {
    case BringMediaIn: return m_general.libraryHintCount;
    case PlaceLibraryFile: return m_general.firstFileHintCount;
    default: return m_general.timelineHintCount;
    }
}

void FrameIdleHints::Reset()
{
    // Ends the waits only; the shown counts in the settings stay as they are.
    m_countdowns.fill(0);
}

void FrameIdleHints::OnIdleTimeout()
{
    // With no hint chosen, no wait moves on: a hint's countdown falls only on timeouts that choose
    // that hint.
    const std::optional<Choice> choice = m_choose();
    if (!choice)
        return;
    int& shown = TimesShown(choice->hint);
    int& countdown = m_countdowns[static_cast<size_t>(choice->hint)];
    if (shown < kMaxTimesShown && countdown <= 0) {
        HintWindow& hint = GetHintWindow();
        if (!hint.IsShown()) {
            hint.SetOffset(kHintOffset, kHintOffset);
            hint.SetPosition(choice->anchor.x, choice->anchor.y);
            hint.Show(&m_owner, StringIdOf(choice->hint), kShownMs);
        }
        ++shown;
        m_save();
        countdown = kPeriodsBetween;
    }
    // Also runs in the period that showed the hint, so 10 becomes 9 at once; nine further timeouts
    // bring it to 0, and the tenth may show the hint again.
    --countdown;
}

void FrameIdleHints::OnActivityResumed()
{
    // The hint window is shared, so a balloon that belongs to another window is left alone.
    if (GetHintWindow().GetOwner() == &m_owner)
        HideHintWindow();
}
