// Handing a file produced earlier to an add-in: the files the add-in is told of, the
// characters a name may hold, and when the add-in is not asked at all.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "document/output/FileNameText.h"
#include "document/markup/MarkupDocument.h"
#include "platform/files/PathHelpers.h"
#include "platform/prompt/ScriptedPrompt.h"
#include "production/addins/AddInFileProduction.h"
#include "production/addins/AddInOutputList.h"
#include "production/history/HistoryIds.h"
#include "production/finishing/OutputNameCharacters.h"
#include "production/session/ProductionIds.h"
#include "resources/StringTable.h"
#include "tests/support/TempDir.h"
#include "tests/support/PathText.h"

namespace fs = std::filesystem;

namespace {

// A file that cannot be opened gives an empty string, so a missing file shows up as a text
// difference in the caller's check.
std::string ReadAll(const fs::path& path)
{
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The list file's text: entries inside the list element, or (inElement false) beside it.
std::string ListText(const std::vector<std::string>& entries, bool inElement)
{
    MarkupDocument document;
    if (inElement)
        document.BeginElement(AddInOutputList::kListElement);
    for (const std::string& entry : entries)
        document.WriteText(AddInOutputList::kEntry, wxString::FromUTF8(entry));
    if (inElement)
        document.EndElement(AddInOutputList::kListElement);
    return document.Utf8Text();
}

// Puts a scripted prompt in place of the user's, so messages are recorded instead of waiting for
// an answer. The destructor body takes it out again before the prompt member itself is destroyed.
class PromptedTest : public testing::Test {
protected:
    PromptedTest() { SetUserPrompt(&prompt); }
    ~PromptedTest() override { SetUserPrompt(nullptr); }

    std::vector<wxString> Messages() const { return prompt.QuestionTexts(); }

    TempDir dir;
    ScriptedPrompt prompt;
};

} // namespace

TEST_F(PromptedTest, TheAddInsListCountsOnlyWhenItNamesTheChosenFile)
{
    struct Case {
        const char* name;
        std::optional<std::vector<std::string>> entries; // none: no list file
        bool inElement;
        std::vector<wxString> expected;
    };
    // "@" stands for the chosen file's folder.
    const Case cases[] = {
        {"no list", std::nullopt, true, {"talk.mp4"}},
        {"the list names the file: its entries, the folder cut off, the list itself left out",
         std::vector<std::string>{"@talk.mp4", "talk_player.html", "@addin-outputs.xml", "talk.jpg"},
         true,
         {"talk.mp4", "talk_player.html", "talk.jpg"}},
        {"the list names other files only", std::vector<std::string>{"other.mp4", "other.html"}, true, {"talk.mp4"}},
        {"entries that are not files of the folder are left out",
         std::vector<std::string>{"talk.mp4", "/elsewhere/notes.txt", "../up.mp4", "sub/inner.mp4", "", "@"},
         true,
         {"talk.mp4"}},
        {"entries outside the list element do not count", std::vector<std::string>{"talk.mp4", "talk.jpg"}, false,
         {"talk.mp4"}},
    };
    // The folder ends in a separator and is normalised, so it can be joined directly with a name
    // and matches the start of full paths in the list.
    const wxString folder = NormalizePath(WithTrailingSeparator(PathText(dir.Path())));
    const fs::path list = dir / AddInOutputList::kFileName;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A list left by the case before would otherwise still be read by a case that has none.
        fs::remove(list);
        if (c.entries) {
            std::vector<std::string> entries = *c.entries;
            // "@talk.mp4" becomes the full path of talk.mp4, while "@" alone becomes the folder
            // itself, which is no file name and must be dropped. Entries without the sign stay as
            // written.
            for (std::string& entry : entries)
                if (!entry.empty() && entry[0] == '@')
                    entry = folder.utf8_string() + entry.substr(1);
            // The temporary stream closes at the end of this statement, so the list is fully on
            // disk before it is read below.
            std::ofstream(list) << ListText(entries, c.inElement);
        }
        EXPECT_EQ(AddInOutputList::OutputNamesFor(folder + "talk.mp4", folder), c.expected);
    }
}

TEST_F(PromptedTest, OutputNamesHoldOnlyAllowedCharacters)
{
    struct Case {
        const char* name;
        int messageId; // 0: the name passes
        wxString listed; // the characters the message names
    };
    // "Crème brûlée è" holds è twice, but the message lists it once: characters appear in the
    // order they are first met, giving è, û, é. For "où?" just ù is listed, since the question
    // mark belongs to the other rule.
    const Case cases[] = {
        {"", 0, ""},
        {"Quarterly review (2026) - part 1.mp4", 0, ""},
        {"Crème brûlée è.mp4", IDS_OUTPUT_NAME_DISALLOWED, wxString::FromUTF8("èûé")},
        {"what?.mp4", IDS_OUTPUT_NAME_HAS_RESERVED, ""},
        {"où?.mp4", IDS_OUTPUT_NAME_DISALLOWED, wxString::FromUTF8("ù")}, // the first rule wins
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The prompt keeps its questions from case to case, so a new one is recognised by
        // comparing with the count before the call.
        const size_t asked = prompt.Questions().size();
        EXPECT_EQ(CheckOutputNameCharacters(wxString::FromUTF8(c.name)), c.messageId == 0);
        if (c.messageId == 0) {
            EXPECT_EQ(prompt.Questions().size(), asked);
            continue;
        }
        ASSERT_EQ(prompt.Questions().size(), asked + 1);
        // Only the message about disallowed characters has a place for the list; the other is used
        // as it stands.
        const wxString expected = c.messageId == IDS_OUTPUT_NAME_DISALLOWED
                                      ? FormatResourceString(c.messageId, c.listed)
                                      : LoadResourceString(c.messageId);
        EXPECT_EQ(Messages().back(), expected);
    }
}

// A folder of produced files and the user's add-in folder.
class AddInFileProductionTest : public PromptedTest {
protected:
    AddInFileProductionTest()
    {
        fs::create_directories(addInFolder);
        fs::create_directories(produced);
        // The test add-ins write to this path when they run, so the file's presence shows that one
        // ran and its content what it was given.
        setenv("FW_TEST_ADDIN_MARK", mark.c_str(), 1);
    }
    ~AddInFileProductionTest() override
    {
        // Environment variables last for the whole process. Clearing both here also covers a test
        // that set one and then stopped at a failed assertion.
        unsetenv("FW_TEST_ADDIN_MARK");
        unsetenv("FW_TEST_ADDIN_NOT_READY");
    }

    // Copying throws if the name is already there, so a test installs each name once. The mode is
    // set outright because a file that its group or others may write is refused as an add-in.
    void Install(const char* built, const char* name) const
    {
        fs::copy_file(built, addInFolder / name);
        fs::permissions(addInFolder / name, fs::perms(0755));
    }
    // The produced file name, made in the produced folder.
    wxString File(const char* name) const { return PathText(dir.MakeFile(produced / name)); }
    // Only the add-in folder is given; the two empty fields leave out helper libraries and
    // updates.
    bool Produce(const wxString& path, int kind) const
    {
        return ProduceFileWithAddIn(path, kind, AddInManager::Folders{{PathText(addInFolder)}, {}, {}});
    }

    fs::path addInFolder = dir / "addins";
    fs::path produced = dir / "produced";
    fs::path mark = dir / "ran";
};

TEST_F(AddInFileProductionTest, ATitleTheWizardAddInCannotTakeStopsBeforeAnyAddInRuns)
{
    // Both add-ins are present, so the different results come from the kind asked for and not from
    // a missing file.
    Install(FW_TEST_ADDIN_WIZARD, "wizard.so");
    Install(FW_TEST_ADDIN_FINISHING, "finishing.so");
    const wxString path = File("Crème brûlée è.mp4");

    EXPECT_FALSE(Produce(path, kWizardAddInFile));
    EXPECT_EQ(Messages(),
              std::vector<wxString>{FormatResourceString(IDS_ADDIN_FILE_BAD_CHARACTERS, wxString::FromUTF8("èûé"))});
    // The title is checked before the add-in starts, so no mark has been written.
    EXPECT_FALSE(fs::exists(mark));

    // The finishing add-in takes any title.
    EXPECT_TRUE(Produce(path, kFinishingAddInFile));
    EXPECT_TRUE(fs::exists(mark));
    EXPECT_EQ(Messages().size(), 1u);
}

TEST_F(AddInFileProductionTest, AMissingAddInIsToldForTheWizardOnly)
{
    const wxString path = File("talk.mp4");
    // The silent kind goes first, while the list of messages is still empty, so the one message
    // afterwards must come from the wizard's call.
    EXPECT_FALSE(Produce(path, kFinishingAddInFile));
    EXPECT_TRUE(Messages().empty());
    EXPECT_FALSE(Produce(path, kWizardAddInFile));
    EXPECT_EQ(Messages(), std::vector<wxString>{LoadResourceString(IDS_ADDIN_NOT_INSTALLED)});
}

TEST_F(AddInFileProductionTest, TheWizardAddInRunsOnTheFileWithTheFilesListedBesideIt)
{
    Install(FW_TEST_ADDIN_WIZARD, "wizard.so");
    const wxString path = File("talk.mp4");
    const wxString folder = NormalizePath(WithTrailingSeparator(PathText(produced)));
    // The list names the chosen file, so its second entry counts as well; both reach the add-in as
    // full paths although they are listed as bare names.
    std::ofstream(produced / AddInOutputList::kFileName) << ListText({"talk.mp4", "talk_player.html"}, true);

    EXPECT_TRUE(Produce(path, kWizardAddInFile));
    EXPECT_EQ(wxString::FromUTF8(ReadAll(mark)),
              "<Files><File>" + folder + "talk.mp4</File><File>" + folder + "talk_player.html</File></Files>");
    // It ran, then had nothing to configure.
    EXPECT_EQ(Messages(), std::vector<wxString>{FormatResourceString(IDS_ADDIN_NOT_CONFIGURABLE,
                                                                     PathText(addInFolder / "wizard.so"))});

    // An add-in that declines the file is not run.
    fs::remove(mark);
    setenv("FW_TEST_ADDIN_NOT_READY", "1", 1);
    EXPECT_FALSE(Produce(path, kWizardAddInFile));
    EXPECT_FALSE(fs::exists(mark));
    // The earlier message is still the only one: declining is not reported, and no configuring is
    // tried after it.
    EXPECT_EQ(Messages().size(), 1u);
}
