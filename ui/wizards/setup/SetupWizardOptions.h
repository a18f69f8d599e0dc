#pragma once
// The set-up wizard's options as they are kept in the settings' flag-set group: the
// group's sixteen words hold, in order, open-when-done, run-again, add-extra-file,
// use-player and the player options 1 to 7, 10, 8, 11, 9 and 12; its word is the
// player colour.
#include <array>
#include <cstdint>

#include "document/settings/FlagSetSettings.h"

struct SetupPlayerOptions {
    bool usePlayer = true;
    std::array<bool, 12> option{}; // option[n - 1] is player option n
    uint32_t colour = 0;           // 0x00BBGGRR; 0 is none
    bool On(int number) const { return option[static_cast<size_t>(number - 1)]; }
};

class SetupWizardOptions {
public:
    explicit SetupWizardOptions(FlagSetSettings& flags) : m_flags(flags) {}

    int& OpenWhenDone() { return m_flags.flags[0]; }
    int& RunAgain() { return m_flags.flags[1]; }
    int& AddExtraFile() { return m_flags.flags[2]; }

    SetupPlayerOptions Player() const
    {
        SetupPlayerOptions player;
        player.usePlayer = m_flags.flags[3] != 0;
        for (int number = 1; number <= 12; ++number)
            player.option[static_cast<size_t>(number - 1)] = m_flags.flags[SlotOfOption(number)] != 0;
        player.colour = m_flags.flagWord;
        return player;
    }
    void SetPlayer(const SetupPlayerOptions& player)
    {
        m_flags.flags[3] = player.usePlayer ? 1 : 0;
        for (int number = 1; number <= 12; ++number)
            m_flags.flags[SlotOfOption(number)] = player.On(number) ? 1 : 0;
        m_flags.flagWord = player.colour;
    }

private:
    static size_t SlotOfOption(int number)
    {
        static constexpr size_t kSlots[12] = {4, 5, 6, 7, 8, 9, 10, 12, 14, 11, 13, 15};
        return kSlots[number - 1];
    }

    FlagSetSettings& m_flags;
};
