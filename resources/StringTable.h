#pragma once
// The program's texts by numeric id. Texts are UTF-8 in the sources and may hold
// printf-style fields that FormatResourceString fills.
#include <span>

#include <wx/string.h>

struct StringEntry {
    int id;
    const char* text;
};

// The text of id, or an empty text when the table has no such id.
wxString LoadResourceString(int id);

template <typename... Args>
wxString FormatResourceString(int id, Args... args)
{
    return wxString::Format(LoadResourceString(id), args...);
}

// Every entry of every subsystem, for checks over the whole table.
std::span<const StringEntry> AllStringEntries();

// One list per subsystem (resources/strings/); the table joins them.
std::span<const StringEntry> PlatformStrings();
std::span<const StringEntry> ModelStrings();
std::span<const StringEntry> ToolkitStrings();
std::span<const StringEntry> DocumentStrings();
std::span<const StringEntry> PlaybackStrings();
std::span<const StringEntry> ProductionStrings();
std::span<const StringEntry> HistoryStrings();
std::span<const StringEntry> AnalysisStrings();
std::span<const StringEntry> AppStrings();
std::span<const StringEntry> TimelineStrings();
std::span<const StringEntry> PaneStrings();
std::span<const StringEntry> EditorStrings();
std::span<const StringEntry> WizardStrings();
std::span<const StringEntry> PlayerOptionsStrings();
std::span<const StringEntry> DialogStrings();
std::span<const StringEntry> GoalRoadStrings();
std::span<const StringEntry> SoundPaneStrings();
std::span<const StringEntry> CaptionStrings();
std::span<const StringEntry> PresetStrings();
std::span<const StringEntry> RecordingStrings();
