/*
 * Joins the subsystems' text lists and looks texts up by id. The joined list and the map made from
 * it are built on first use and then stay unchanged, so lookups and the returned span share one
 * lasting copy.
 */
#include "resources/StringTable.h"

#include <unordered_map>
#include <vector>

namespace {

const std::vector<StringEntry>& JoinedEntries()
{
    static const std::vector<StringEntry> joined = [] {
        std::vector<StringEntry> all;
        // A new subsystem's list must be named here, or its ids load as empty texts.
        for (auto list : {PlatformStrings(), ModelStrings(), ToolkitStrings(), DocumentStrings(),
                          PlaybackStrings(), ProductionStrings(), HistoryStrings(), AnalysisStrings(), AppStrings(),
                          TimelineStrings(), PaneStrings(), EditorStrings(), WizardStrings(),
                          DialogStrings(), GoalRoadStrings(),
                          SoundPaneStrings(), CaptionStrings(), PresetStrings(), RecordingStrings(),
                          PlayerOptionsStrings()})
            all.insert(all.end(), list.begin(), list.end());
        return all;
    }();
    return joined;
}

const std::unordered_map<int, wxString>& TextsById()
{
    static const std::unordered_map<int, wxString> texts = [] {
        std::unordered_map<int, wxString> byId;
        // emplace keeps the first entry of a repeated id, so the list named earlier in
        // JoinedEntries wins.
        for (const StringEntry& entry : JoinedEntries())
            byId.emplace(entry.id, wxString::FromUTF8(entry.text));
        return byId;
    }();
    return texts;
}

} // namespace

wxString LoadResourceString(int id)
{
    const auto& texts = TextsById();
    auto found = texts.find(id);
    return found == texts.end() ? wxString() : found->second;
}

std::span<const StringEntry> AllStringEntries()
{
    return JoinedEntries();
}
