// The names a preset may take, and the default name of a new preset.
#include <gtest/gtest.h>

#include <memory>

#include "document/assets/PresetEntry.h"
#include "document/assets/PresetList.h"
#include "document/settings/ProductionSettings.h"
#include "platform/prompt/ScriptedPrompt.h"
#include "tests/support/TempDir.h"
#include "ui/wizards/core/PresetNameRules.h"

namespace {

// Turns plain names into a list of otherwise default presets. The order of the names matters,
// because the rows of the first test refer to entries by index and take the first name as index 0.
PresetList PresetsNamed(std::initializer_list<const char*> names)
{
    PresetList presets;
    for (const char* name : names) {
        auto entry = std::make_unique<PresetEntry>();
        entry->SetName(wxString::FromUTF8(name));
        // The move hands the entry over to the list; the local pointer is empty afterwards.
        presets.Add(std::move(entry));
    }
    return presets;
}

} // namespace

TEST(PresetNameRules, NamesAcceptedAndRefused)
{
    using Verdict = PresetNameCheck::Verdict;
    // "Web" has index 0 and "Phone" index 1. A row that edits index 0 may therefore keep "Web" but
    // not take "Phone".
    const PresetList presets = PresetsNamed({"Web", "Phone"});
    // Two rows pin which reason wins when several apply: "../escape" has a leading dot and a slash
    // and must report the dot, while "up/../escape" does not start with a dot and must report the
    // slash.
    const struct {
        const char* name;
        int ownIndex; // -1: a new preset
        Verdict verdict;
        // A fragment of the message, not the whole, so the wording around it may change without
        // breaking the row.
        const char* says;
    } rows[] = {
        {"Holiday clips", -1, Verdict::Accepted, ""},
        {"Caf\u00e9 720p", -1, Verdict::Accepted, ""},
        {"Web", 0, Verdict::Accepted, ""}, // an edited preset keeps its own name
        {"", -1, Verdict::Blank, "Enter a name"},
        {"   ", -1, Verdict::Blank, "Enter a name"},
        {"Web", -1, Verdict::Taken, "\"Web\" exists"},
        {"Phone", 0, Verdict::Taken, "\"Phone\" exists"},
        {"choose the output type and every option yourself.", -1, Verdict::Taken, "reserved"},
        {"../escape", -1, Verdict::NotAFileName, "start with a dot"},
        {"up/../escape", -1, Verdict::NotAFileName, "\"/\""},
        {"a/b", -1, Verdict::NotAFileName, "\"/\""},
        {".hidden", -1, Verdict::NotAFileName, "start with a dot"},
        {"..", -1, Verdict::NotAFileName, "start with a dot"},
        {"tab\there", -1, Verdict::NotAFileName, "cannot be used"},
    };
    for (const auto& row : rows) {
        const PresetNameCheck check = CheckPresetName(wxString::FromUTF8(row.name), presets, row.ownIndex);
        EXPECT_EQ(check.verdict, row.verdict) << row.name;
        EXPECT_TRUE(check.message.Contains(row.says)) << row.name << ": " << check.message;
    }
    // 300 characters exceed the 255 bytes that common file systems allow for one name.
    EXPECT_EQ(CheckPresetName(wxString('x', 300), presets, -1).verdict, Verdict::NotAFileName) << "too long";
    // The length is passed because a string built from the bare literal would end at the zero
    // character and be tested as "a".
    EXPECT_EQ(CheckPresetName(wxString("a\0b", 3), presets, -1).verdict, Verdict::NotAFileName);
}

// The bare name counts as the first, so the next one is 2 and there is no "New preset 1". The
// 21-digit number is larger than a 64-bit integer can hold.
TEST(PresetNameRules, DefaultNameCountsUpPastTakenNames)
{
    EXPECT_EQ(DefaultPresetName(PresetsNamed({"Web"})), "New preset");
    EXPECT_EQ(DefaultPresetName(PresetsNamed({"New preset"})), "New preset 2");
    EXPECT_EQ(DefaultPresetName(PresetsNamed({"New preset", "New preset 2", "New preset 3"})), "New preset 4");
    // A gap is filled; a long taken name does not upset the count.
    EXPECT_EQ(DefaultPresetName(PresetsNamed({"New preset", "New preset 3", "New preset 123456789012345678901"})),
              "New preset 2");
}

// Storing the settings as a preset: a new name that cannot name a file is refused
// with the reason; an existing name is replaced only when the user agrees.
TEST(PresetNameRules, StoreAsPresetAddsReplacesOrRefuses)
{
    const TempDir data;
    // Has to come before the first store, so that presets are written to the temporary folder and
    // not among the user's own.
    setenv("XDG_DATA_HOME", data.Path().c_str(), 1);
    PresetList presets;
    ProductionSettings settings;
    // Types 12 and 13 act as markers: they tell which settings a stored preset holds.
    settings.output.format.outputType = 12;
    ScriptedPrompt prompt;

    EXPECT_FALSE(StoreAsPreset(presets, "../outside", "", settings, prompt));
    EXPECT_EQ(presets.GetCount(), 0);
    ASSERT_EQ(prompt.QuestionTexts().size(), 1u) << "the reason is told";

    ASSERT_TRUE(StoreAsPreset(presets, "Phone", "small", settings, prompt));
    // A second list read from disk proves that the preset was written and not just added in
    // memory.
    PresetList stored;
    stored.LoadAll(0, false);
    // An ASSERT, because the next line dereferences the entry found.
    ASSERT_GE(stored.FindIndexByName("Phone"), 0) << "every preset is saved";
    EXPECT_EQ(stored.FindByName("Phone")->Settings().output.format.outputType, 12u);

    settings.output.format.outputType = 13;
    prompt.QueueAnswer(AnswerNo);
    // The lower-case "phone" has to match "Phone"; otherwise no question would arise and a second
    // preset would be added.
    EXPECT_FALSE(StoreAsPreset(presets, "phone", "other", settings, prompt)) << "No keeps the preset";
    EXPECT_EQ(presets.FindByName("Phone")->Settings().output.format.outputType, 12u);
    prompt.QueueAnswer(AnswerYes);
    EXPECT_TRUE(StoreAsPreset(presets, "Phone", "sound", settings, prompt));
    // Still one entry: after Yes the settings and the description change under the same name.
    EXPECT_EQ(presets.GetCount(), 1);
    EXPECT_EQ(presets.FindByName("Phone")->Settings().output.format.outputType, 13u);
    EXPECT_EQ(presets.FindByName("Phone")->GetDescription(), "sound");
    // The variable belongs to the whole process, so later tests would otherwise inherit this
    // folder.
    unsetenv("XDG_DATA_HOME");
}
