// Building a settings record and reading it from the profile file, as the main window
// does before it is first painted: once from a profile that holds every group with
// values of the user's (beside the other sections a profile keeps), once from a
// profile that holds nothing yet (the first start).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

#include "document/settings/ProductionSettings.h"
#include "platform/profile/ProfileStore.h"

namespace {

const char* const kBenchHome = "/tmp/framewright-settings-bench";

// A record whose values differ from the defaults in every kind of field.
ProductionSettings UserSettings()
{
    ProductionSettings settings;
    settings.general.workFolder = kBenchHome;
    settings.general.autoSaveMinutes = 25;
    settings.general.optionWord = 0x12345;
    settings.general.text24 = "My company";
    for (int i = 0; i < 8; ++i)
        settings.general.recentProjects.Add(wxString::Format("/home/user/Videos/project %d.fwp", i));
    settings.general.blockA = {1, 0, 0, 0, 2, 0, 0, 0};
    settings.general.blockASize = 8;
    settings.output.format.outputType = 12;
    settings.output.extraFilePath = "/home/user/extra file.txt";
    settings.playerPage.boxWidth = 500;
    settings.playerPage.playerScale = 1.25f;
    settings.flagSet.flags[15] = 1;
    settings.companion.playerPage.boxWidth = 400;
    settings.companion.package.bitRate = 123456;
    settings.outputList.infoText2 = "Line one\nline two";
    settings.tailOptions.destinationNote = "Upload to the team's share";
    return settings;
}

// The other sections of a profile in use: window places, panes, preferences.
void WriteOtherSections(ProfileStore& profile)
{
    for (const char* section : {"MainWindow", "MediaLibrary", "CommandLinks", "Hotkeys", "Preferences", "Recent"})
        for (int i = 0; i < 40; ++i)
            profile.WriteInt(section, wxString::Format("Entry%d", i), i * 7);
}

wxString WriteProfileFile(bool withUserSettings)
{
    std::filesystem::create_directories(kBenchHome);
    const wxString path = wxString(kBenchHome) + (withUserSettings ? "/saved.ini" : "/empty.ini");
    std::filesystem::remove(path.ToStdString());
    auto profile = OpenFileProfile(path);
    if (withUserSettings) {
        WriteOtherSections(*profile);
        SetProfile(profile.get());
        UserSettings().SaveAllToProfile();
        SetProfile(nullptr);
    }
    profile->Flush();
    return path;
}

void LoadSettingsFromProfile(benchmark::State& state)
{
    const bool withUserSettings = state.range(0) != 0;
    for (const char* variable : {"HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME"})
        setenv(variable, kBenchHome, 1);
    auto profile = OpenFileProfile(WriteProfileFile(withUserSettings));
    SetProfile(profile.get());
    const ProductionSettings expected = withUserSettings ? UserSettings() : ProductionSettings();
    bool same = true;
    for (auto _ : state) {
        ProductionSettings settings;
        settings.LoadAllFromProfile();
        same = same && settings.general.recentProjects == expected.general.recentProjects &&
               settings.general.autoSaveMinutes == expected.general.autoSaveMinutes &&
               settings.companion.package.bitRate == expected.companion.package.bitRate &&
               settings.tailOptions.destinationNote == expected.tailOptions.destinationNote;
        benchmark::DoNotOptimize(settings);
    }
    SetProfile(nullptr);
    if (!same)
        state.SkipWithError("the settings read are not the ones written");
}
BENCHMARK(LoadSettingsFromProfile)->ArgName("saved")->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

} // namespace
