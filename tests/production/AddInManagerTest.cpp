/*
 * Loads copies of built test add-ins from temporary folders and checks how they are found, run,
 * configured, updated or refused. The fixture sets up a production, and the host callbacks
 * describe it to the add-ins; these report what they were told through the manager's status and
 * title, which the tests compare as text. Environment variables switch what an add-in reports or
 * asks for, so they are set before the manager loads or runs it. A scripted prompt records the
 * messages a user would see. The last tests read library versions and query the callbacks without
 * any production.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fcntl.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <iterator>

#include "model/items/StreamType.h"
#include "platform/dynlib/LibraryVersion.h"
#include "platform/dynlib/TrustedLibrary.h"
#include "model/timeline/TimelineModel.h"
#include "platform/prompt/ScriptedPrompt.h"
#include "platform/thread/UiDispatcher.h"
#include "production/addins/AddInHostCallbacks.h"
#include "production/addins/AddInManager.h"
#include "production/addins/AddInSupply.h"
#include "production/addins/AddInTexts.h"
#include "production/history/HistoryIds.h"
#include "production/session/ProductionIds.h"
#include "production/session/ProductionExportJob.h"
#include "production/session/ProductionSession.h"
#include "resources/StringTable.h"
#include "tests/support/TempDir.h"
#include "tests/support/PathText.h"
#include "tests/support/TimeUnits.h"

namespace fs = std::filesystem;

namespace {

// An add-in asks once without a buffer to learn the size, then again with one. "My clip" needs 7
// characters and a terminator, so the answer is 8 in each case, however much was copied.
TEST(AddInTexts, CopyByTheTwoCallRule)
{
    struct Case {
        const char* name;
        bool withBuffer;
        int32_t capacity;
        std::u16string expected; // what lands in the buffer (filled with '#' before)
    };
    // A capacity of 4 copies "My c" and leaves five marks; a capacity of 8 fits the terminator too
    // and leaves the ninth mark. That string is built with its length, as it would otherwise end
    // at the inner terminator.
    const Case cases[] = {
        {"size query", false, 0, u"#########"},
        {"short buffer: cut, no terminator", true, 4, std::u16string(u"My c#####")},
        {"exact", true, 8, std::u16string(u"My clip\0#", 9)},
        {"negative capacity: no copy", true, -1, u"#########"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // One character more than needed, so a write past the stated size would show.
        std::u16string buffer(9, u'#');
        int32_t capacity = c.capacity;
        EXPECT_EQ(CopyTextToAddIn("My clip", c.withBuffer ? buffer.data() : nullptr, &capacity), 8);
        // The capacity is both input and output: it comes back as the size needed, even if it went
        // in negative.
        EXPECT_EQ(capacity, 8);
        EXPECT_EQ(buffer, c.expected);
    }
    EXPECT_EQ(TextFromAddIn(u"status text", 6), "status");
    // The length is an upper limit: text ends at a terminator before it, or at the length if there
    // is none, as in the line above.
    EXPECT_EQ(TextFromAddIn(u"ab\0cd", 5), "ab");
    EXPECT_EQ(TextFromAddIn(nullptr, 3), "");
    EXPECT_EQ(TextFromAddIn(u"x", 0), "");
}

// An add-in folder of the user's with copies of the test add-ins, and a production for
// the host to describe.
struct AddInFixture : testing::Test {
    // Builds a production for "My clip.mp4" with a 60 second video and a range from 10 to 40
    // seconds, which the add-ins later report as 30 seconds. One add-in goes into the user's
    // folder and one into the shipped folder.
    AddInFixture()
    {
        SetUserPrompt(&prompt);
        userFolder = addIns.Path() / "user";
        shippedFolder = addIns.Path() / "shipped";
        fs::create_directories(userFolder);
        fs::create_directories(shippedFolder);
        Install(FW_TEST_ADDIN_FINISHING, userFolder / "a-finishing.so");
        Install(FW_TEST_ADDIN_WIZARD, shippedFolder / "wizard.so");

        model.SetFrameRate(25.0);
        auto item = std::make_unique<TimelineItem>();
        item->stream = StreamMainVideo;
        item->end = 60 * Sec;
        model.InsertItem(std::move(item));
        settings.output.format.outputType = 12;
        settings.output.format.outputFolder = PathText(addIns.Path());
        settings.general.rangeStart = 10 * Sec;
        settings.general.rangeEnd = 40 * Sec;
        session = std::make_unique<ProductionSession>(PathText(addIns / "My clip.mp4"), &model, &job, &settings);
        callbacks = std::make_unique<AddInHostCallbacks>(session.get(), session->fileSet.get());
    }
    // Clears the update variable even if a test stopped early, since it would otherwise steer the
    // add-ins of later tests in the same process.
    ~AddInFixture() override
    {
        unsetenv("FW_TEST_ADDIN_UPDATE");
        SetUserPrompt(nullptr);
    }

    // Overwrites on purpose, because tests put a new file under the same name. The mode takes away
    // write access for group and others, without which the file would be refused.
    static void Install(const char* built, const fs::path& target)
    {
        fs::copy_file(built, target, fs::copy_options::overwrite_existing);
        fs::permissions(target, fs::perms(0755));
    }
    // The order counts: add-ins of the user's folder get the lower indexes.
    std::vector<wxString> Folders() const { return {PathText(userFolder), PathText(shippedFolder)}; }
    std::vector<wxString> Messages() const { return prompt.QuestionTexts(); }

    TempDir addIns;
    fs::path userFolder, shippedFolder;
    ScriptedPrompt prompt;
    // The session keeps the addresses of the model, the job and the settings, and the callbacks
    // refer to the session. Members are destroyed in reverse order, so they must stay declared in
    // this one.
    TimelineModel model{false};
    ProductionExportJob job;
    ProductionSettings settings;
    std::unique_ptr<ProductionSession> session;
    std::unique_ptr<AddInHostCallbacks> callbacks;
};

TEST_F(AddInFixture, FindsBothFoldersAddInsByKindOnce)
{
    AddInManager manager(callbacks.get(), Folders());
    EXPECT_TRUE(manager.LoadAddIns()) << (Messages().empty() ? wxString() : Messages().front());
    ASSERT_EQ(manager.Count(), 2);
    // The results are indexes in load order, user folder first; -1 stands both for a kind with no
    // add-in and for a number that is no kind.
    EXPECT_EQ(manager.FindByKind(AddInManager::KindFinishing), 0);
    EXPECT_EQ(manager.FindByKind(AddInManager::KindWizard), 1);
    EXPECT_EQ(manager.FindByKind(AddInManager::KindPublishing), -1);
    EXPECT_EQ(manager.FindByKind(3), -1);
    // A second call succeeds without loading anything twice, so the count stays at 2.
    EXPECT_TRUE(manager.LoadAddIns());
    EXPECT_EQ(manager.Count(), 2);
    EXPECT_TRUE(Messages().empty());
}

TEST_F(AddInFixture, AnAddInRunReachesTheHostAndSaysDoneFromItsThread)
{
    AddInManager manager(callbacks.get(), Folders());
    ASSERT_TRUE(manager.LoadAddIns());
    const int finishing = manager.FindByKind(AddInManager::KindFinishing);
    ASSERT_TRUE(manager.RunAddIn(finishing));
    // The title by the two-call rule, cut to 4 characters without a terminator;
    // the video kind is written (one file, none past it), the audio kind is not;
    // 30 seconds of the range 10 to 40 over a 60-second project.
    EXPECT_EQ(manager.Status(), "title=My clip;needed=8/8;cut=My c#/8;type=MP4;kinds=23;video=1;audio=0;"
                                "videoFiles=1;pastLast=1;seconds=30;cancelled=0");
    EXPECT_EQ(manager.Progress(), 50.0f);
    // The count is one past the last index; running it is treated as nothing to do, not as a
    // failure.
    EXPECT_TRUE(manager.RunAddIn(manager.Count())) << "out of range: nothing to run";

    EXPECT_EQ(manager.LoadAndRun(finishing), 1);
    EXPECT_TRUE(manager.ConfigureAddIn(finishing));
    EXPECT_EQ(manager.Title(), "configured");
    EXPECT_TRUE(Messages().empty());
}

// The add-in asks the production-information interface about the player of the
// production: names only for the files the production writes, the switches, and a
// quality outside 0..100 refused as 0.
TEST_F(AddInFixture, PlayerQueriesAnswerForPackagedOutputsOnly)
{
    struct Case {
        const char* name;
        std::function<void(ProductionSettings&)> set;
        std::string expected;
    };
    // The element-tree text of the player options.
    const auto options = [](std::initializer_list<const char*> lines) {
        std::string text = "options=<e n=\"PlayerOptions\">\n";
        for (const char* line : lines)
            text += std::string("  ") + line + "\n";
        return text + "</e>\n;";
    };
    // The four flag digits are autoplay, loop, controls and full window, so 1100 means the first
    // two are on. The quality shows whether there is a valid one and then its value: 101 gives 0/0
    // and no Quality line, 80 gives 1/80.
    const Case cases[] = {
        {"a plain MPEG-4 output, the player's defaults", [](ProductionSettings&) {},
         "folder=-;player=-;companion=-;package=-;extras=-;flags=1100;quality=1/50;" +
             options({"<v n=\"AutoPlay\" t=\"2\">1</v>", "<v n=\"Loop\" t=\"2\">1</v>",
                      "<v n=\"Size\" t=\"1\">fixed</v>", "<v n=\"Colour\" t=\"1\">C0C0C0</v>",
                      "<v n=\"Skin\" t=\"1\">skin.png</v>", "<v n=\"Quality\" t=\"2\">50</v>"})},
        {"a packaged MPEG-4 player with its page",
         [](ProductionSettings& s) {
             s.output.format.outputType = 14;
             PlayerPageSettings& page = s.playerPage;
             page.playerPageSwitch = 1;
             page.option2400 = 0;    // no loop
             page.option2388 = 1;    // controls
             page.option1882 = 1;    // full window, with the page
             page.option2470 = 1;    // the page stands for the output
             page.value2472 = 101;   // no valid quality
             page.colour1991 = 0xFF; // red, stored BBGGRR
             page.playerPictureFile = "PLAYER-picture.png"; // the shipped skin, by another case
             s.output.mpeg4ExtraOutput = 1;
             s.output.copyExtraOutput = 1;
             // Only the name is passed on, without its folder, and its angle brackets are escaped
             // inside the markup.
             s.output.extraFilePath = "/elsewhere/notes <1>.txt";
         },
         "folder=My clip_files;player=My clip.html;companion=My clip_player.html;package=My clip_description.html;"
         "extras=<ExtraOutputs><ExtraOutput>My clip_mobile.m4v</ExtraOutput>"
         "<ExtraOutput>notes &lt;1&gt;.txt</ExtraOutput></ExtraOutputs>;flags=1011;quality=0/0;" +
             options({"<v n=\"AutoPlay\" t=\"2\">1</v>", "<v n=\"Controls\" t=\"2\">1</v>",
                      "<v n=\"Size\" t=\"1\">window</v>", "<v n=\"Colour\" t=\"1\">FF0000</v>",
                      "<v n=\"Skin\" t=\"1\">skin.png</v>",
                      "<v n=\"CompanionFile\" t=\"1\">My clip_player.html</v>"})},
        {"a listed packaged player without a page: its embedding page, and no full window",
         [](ProductionSettings& s) {
             s.output.format.outputType = 8;
             s.outputList.outputListOption1487 = 1;
             PlayerPageSettings& page = s.playerPage;
             page.playerPageSwitch = 0;
             page.pageStyle = 0;
             page.option2399 = 0;
             // Full window is asked for, but with no page to fill it the flag stays 0 and the size
             // is reported as fixed.
             page.option1882 = 1;
             page.value2472 = 80;
             // One more than the largest three-byte colour, so the Colour line is left out
             // altogether.
             page.colour1991 = 0x1000000; // no colour
             page.playerPictureFile = "/skins/dark.png";
         },
         "folder=-;player=My clip.html;companion=-;package=-;extras=-;flags=0100;quality=1/80;" +
             options({"<v n=\"Loop\" t=\"2\">1</v>", "<v n=\"Size\" t=\"1\">fixed</v>",
                      "<v n=\"Skin\" t=\"1\">dark.png</v>", "<v n=\"Quality\" t=\"2\">80</v>"})},
    };
    // Makes the test add-in report on the player instead of giving its usual status.
    setenv("FW_TEST_ADDIN_REPORT", "player", 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Assigned in place because the session holds this object's address. It also clears the
        // output folder, so that is set again before the case makes its changes.
        settings = ProductionSettings();
        settings.output.format.outputFolder = PathText(addIns.Path());
        c.set(settings);
        // The set of files is worked out from the settings, so it must be redone after they change
        // or the add-in would hear the names of the case before.
        session->fileSet->RecomputeFiles();
        // With just the user's folder there is a single add-in, the finishing one, at index 0.
        AddInManager manager(callbacks.get(), {PathText(userFolder)});
        ASSERT_TRUE(manager.LoadAddIns());
        EXPECT_EQ(manager.LoadAndRun(0), 1);
        EXPECT_EQ(manager.Status().utf8_string(), c.expected);
    }
    unsetenv("FW_TEST_ADDIN_REPORT");

    // Without a production every query answers nothing and copies nothing.
    AddInManager manager(nullptr, {PathText(userFolder)});
    ASSERT_TRUE(manager.LoadAddIns());
    // The interface is a table of functions that take the interface itself as their first
    // argument, the way an add-in calls them.
    FwProductionInfo* info = manager.InfoInterface();
    char16_t buffer[4] = {u'#', u'#', u'#', u'#'};
    int32_t capacity = 4;
    EXPECT_EQ(info->table->GetPlayerOptionsXml(info, buffer, &capacity), 0);
    EXPECT_EQ(info->table->GetCompanionFileName(info, buffer, &capacity), 0);
    EXPECT_EQ(info->table->IsLoopOn(info), 0);
    // With no production there is no size to tell, so even the capacity keeps its value, unlike a
    // size query that has an answer.
    EXPECT_EQ(capacity, 4);
    EXPECT_EQ(buffer[0], u'#');
}

TEST_F(AddInFixture, WizardOperationsAndFailingCallsAreReported)
{
    AddInManager manager(callbacks.get(), Folders());
    ASSERT_TRUE(manager.LoadAddIns());
    const int wizard = manager.FindByKind(AddInManager::KindWizard);
    const int finishing = manager.FindByKind(AddInManager::KindFinishing);
    EXPECT_TRUE(manager.RunAddInCommand(wizard, 7));
    EXPECT_FALSE(manager.RunAddInCommand(finishing, 7)) << "only the wizard add-in takes commands";

    // The exception must not leave the manager: the call returns false and the message carries the
    // exception's text after the add-in's path.
    EXPECT_FALSE(manager.PollAddIn(wizard)); // it throws: caught and reported
    EXPECT_FALSE(manager.ConfigureAddIn(wizard)); // it has nothing to configure
    ASSERT_EQ(Messages().size(), 2u);
    EXPECT_TRUE(Messages()[0].StartsWith(FormatResourceString(IDS_ADDIN_FAILED, manager.Path(wizard))));
    EXPECT_NE(Messages()[0].find("the poll broke"), wxString::npos);
    EXPECT_EQ(Messages()[1], FormatResourceString(IDS_ADDIN_NOT_CONFIGURABLE, manager.Path(wizard)));
    // One failed call does not put the add-in out of use; the same command works as it did before.
    EXPECT_TRUE(manager.RunAddInCommand(wizard, 7)) << "still usable after a failure";

    // Its settings: both texts and the complete pairs, in order.
    AddInManager::AddInSettings read;
    ASSERT_TRUE(manager.ReadAddInSettings(wizard, &read));
    EXPECT_EQ(read.title, "Upload");
    EXPECT_EQ(read.summary, "To example.org");
    // A vector of pairs keeps the order in the comparison, so the same values in another order
    // would fail.
    const std::vector<std::pair<wxString, wxString>> pairs = {{"server", "example.org"}, {"user", "me & you"}};
    EXPECT_EQ(read.values, pairs);
    AddInManager::AddInSettings none;
    EXPECT_FALSE(manager.ReadAddInSettings(finishing, &none)) << "a kind-1 operation";
    EXPECT_TRUE(none.values.empty());
}

// The finishing stage runs the add-ins the settings ask for when they run in the
// production's own list: a missing one is named in a message, a recorded production
// runs none, and without a manager nothing runs.
TEST_F(AddInFixture, TheFinishingStageRunsTheAddInsTheSettingsAskFor)
{
    // Created without callbacks; handing it to the session below gives it the session's own.
    AddInManager manager(nullptr, {PathText(userFolder)}); // the finishing add-in only
    ASSERT_TRUE(manager.LoadAddIns());
    session->SetAddInManager(&manager, nullptr, true);
    EXPECT_EQ(manager.Callbacks(), session->hostCallbacks.get());
    settings.tailOptions.option5 = 5; // in the production's list
    settings.general.runAddInOption = 1; // the wizard's add-in: not installed
    settings.general.runSecondAddIn = 1; // the finishing add-in
    session->Finish();
    // Finishing can leave work queued for the user interface thread, and no event loop runs here,
    // so the queue is emptied by hand before the results are read.
    while (GetUiDispatcher().RunOnePending()) {
    }
    // Only the first field is compared; the run test above covers the whole status.
    EXPECT_EQ(manager.Status().BeforeFirst(';'), "title=My clip");
    EXPECT_EQ(manager.Title(), "configured");
    // The missing wizard gives one message and does not keep the finishing add-in from running.
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0], LoadResourceString(IDS_ADDIN_NOT_INSTALLED));

    session->recordedProduction = true;
    EXPECT_EQ(session->RunAddIns(AddInManager::KindFinishing), S_OK);
    // Switched back first, so the failure below comes from the missing manager. Taking the manager
    // out also matters because it is a local object that is destroyed before the session.
    session->recordedProduction = false;
    session->SetAddInManager(nullptr, nullptr, false);
    EXPECT_EQ(session->RunAddIns(AddInManager::KindFinishing), E_FAIL);
}

TEST_F(AddInFixture, RefusesFilesOthersCouldHaveChanged)
{
    struct Case {
        const char* name;
        std::function<void(const fs::path& file)> make;
    };
    // Each case starts from a valid, properly installed add-in and spoils one thing, so the
    // refusal can have one cause only. In the link case the real file moves elsewhere and stays a
    // good library; the link itself is the reason.
    const Case cases[] = {
        {"world-writable", [](const fs::path& file) { fs::permissions(file, fs::perms(0757)); }},
        {"group-writable", [](const fs::path& file) { fs::permissions(file, fs::perms(0775)); }},
        {"a link to an add-in",
         [this](const fs::path& file) {
             const fs::path target = addIns / "elsewhere.so";
             fs::rename(file, target);
             fs::create_symlink(target, file);
         }},
        {"not a library", [](const fs::path& file) { std::ofstream(file) << "not a library"; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path refused = userFolder / "b-refused.so";
        // Removes the file or link of the case before. Copying onto a link left in place would
        // write to its target instead of making a new file here.
        fs::remove(refused);
        Install(FW_TEST_ADDIN_FINISHING, refused);
        c.make(refused);
        const size_t before = prompt.Questions().size();
        AddInManager manager(callbacks.get(), Folders());
        EXPECT_FALSE(manager.LoadAddIns());
        EXPECT_TRUE(manager.LoadAddIns()) << "loads once; later calls succeed at once";
        ASSERT_EQ(manager.Count(), 2) << "the others still load";
        // A count of 2 could still include the refused file in place of a good one, so the paths
        // are checked too.
        for (int i = 0; i < manager.Count(); ++i)
            EXPECT_NE(manager.Path(i), PathText(refused));
        ASSERT_EQ(prompt.Questions().size(), before + 1);
        // The reason differs between cases, so it is left empty and only the beginning of the
        // message is compared.
        EXPECT_TRUE(Messages().back().StartsWith(FormatResourceString(IDS_ADDIN_REFUSED, PathText(refused), "")))
            << Messages().back();
    }
}

TEST_F(AddInFixture, UpdatesOnlyFromTheAddInsOwnFolder)
{
    // A replacement outside the folder is refused and the add-in left as it was.
    setenv("FW_TEST_ADDIN_UPDATE", "../outside.so", 1);
    Install(FW_TEST_ADDIN_FINISHING, addIns / "outside.so");
    {
        AddInManager manager(callbacks.get(), {PathText(userFolder)});
        manager.LoadAddIns();
        // Taking the replacement would have moved this file away, so its presence shows that
        // nothing was done with it.
        EXPECT_TRUE(fs::exists(addIns / "outside.so"));
        ASSERT_FALSE(Messages().empty());
        EXPECT_NE(Messages().front().find("../outside.so"), wxString::npos);
    }

    // One beside it replaces it in one rename and runs.
    Install(FW_TEST_ADDIN_FINISHING, userFolder / "update.bin");
    // The file's inode number is noted because a rename keeps it while a copy would get a new one;
    // finding it under the add-in's name later proves the rename.
    struct stat before = {};
    ::stat((userFolder / "update.bin").c_str(), &before);
    setenv("FW_TEST_ADDIN_UPDATE", "update.bin", 1);
    AddInManager manager(callbacks.get(), {PathText(userFolder)});
    EXPECT_TRUE(manager.LoadAddIns());
    EXPECT_FALSE(fs::exists(userFolder / "update.bin"));
    struct stat after = {};
    ::stat((userFolder / "a-finishing.so").c_str(), &after);
    EXPECT_EQ(after.st_ino, before.st_ino);
    ASSERT_EQ(manager.Count(), 1);
    EXPECT_TRUE(manager.RunAddIn(0));

    // A writable replacement is refused like a writable add-in.
    Install(FW_TEST_ADDIN_FINISHING, userFolder / "update.bin");
    fs::permissions(userFolder / "update.bin", fs::perms(0777));
    AddInManager refusing(callbacks.get(), {PathText(userFolder)});
    // The installed file is a copy of the same add-in and the variable is still set, so it asks
    // for update.bin once more.
    refusing.LoadAddIns();
    EXPECT_TRUE(fs::exists(userFolder / "update.bin"));
    const std::vector<wxString> messages = Messages();
    ASSERT_GE(messages.size(), 2u);
    // Messages add up over the whole test, so the last two are compared: first why the file was
    // refused, then that the update failed.
    EXPECT_EQ(messages[messages.size() - 2],
              FormatResourceString(IDS_ADDIN_REFUSED, PathText(userFolder / "update.bin"), "other users may change the file"));
    EXPECT_EQ(messages.back(), FormatResourceString(IDS_ADDIN_UPDATE_FAILED, "finishing"));
}

// Returns 0 for a file that is not there, which lets a case with nothing installed use the same
// code.
ino_t Inode(const fs::path& path)
{
    struct stat status = {};
    return ::stat(path.c_str(), &status) == 0 ? status.st_ino : 0;
}

// Reads the whole file unchanged in binary mode; a file that cannot be opened gives an empty
// string.
std::string Bytes(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Helper libraries come from the program's folder by their fixed names, overwrite
// older copies, are never loaded as add-ins even when they are valid ones, and are
// refused like add-ins when others could have changed them.
TEST_F(AddInFixture, HelperLibrariesAreCopiedInButNeverLoaded)
{
    const fs::path program = addIns / "program";
    // Gives the library's source in the program folder, inside its own subfolder, and its copy
    // directly in the user's add-in folder.
    const auto helper = [&](size_t n) {
        const AddInSupply::HelperLibrary& library = AddInSupply::HelperLibraries().at(n);
        return std::pair{program / library.subFolder / library.fileName, userFolder / library.fileName};
    };
    const auto [markup, markupCopy] = helper(0);
    const auto [archive, archiveCopy] = helper(1);
    for (const fs::path& file : {markup, archive}) {
        fs::create_directories(file.parent_path());
        Install(FW_TEST_ADDIN_FINISHING, file); // a valid add-in, under a helper's name
    }
    // Done after installing, which would set the mode back; the second helper must be refused
    // while the first is still copied.
    fs::permissions(archive, fs::perms(0777));
    std::ofstream(markupCopy) << "an older copy";

    AddInManager manager(callbacks.get(), AddInManager::Folders{{PathText(userFolder), PathText(shippedFolder)}, PathText(program), {}});
    // A helper that is not copied gives a message but does not make loading fail, unlike a refused
    // add-in.
    EXPECT_TRUE(manager.LoadAddIns());
    EXPECT_EQ(Bytes(markupCopy), Bytes(markup)) << "copied over the older one";
    // The copy must not be writable by others either, or it could be changed after it was checked.
    EXPECT_EQ(fs::status(markupCopy).permissions() & (fs::perms::group_write | fs::perms::others_write),
              fs::perms::none);
    EXPECT_FALSE(fs::exists(archiveCopy));
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0], FormatResourceString(IDS_ADDIN_NOT_COPIED, PathText(archive), "other users may change the file"));
    // The copied helper is a valid add-in in a searched folder, so it is its name alone that keeps
    // it out of the list.
    ASSERT_EQ(manager.Count(), 2) << "the helper is not an add-in here";
    for (int i = 0; i < manager.Count(); ++i)
        EXPECT_NE(manager.Path(i), PathText(markupCopy));
}

// An update replaces the installed add-in of its name when its version is the same or
// newer; an older one, or one of the two without a version, leaves it; a new name is
// installed; one others could have changed is refused.
TEST_F(AddInFixture, UpdatesReplaceAnAddInOnlyByTheSameOrANewerVersion)
{
    struct Case {
        const char* name;
        const char* installed; // null: none of that name
        const char* update;
        bool replaced;
    };
    const Case cases[] = {
        {"older", FW_TEST_ADDIN_FINISHING, FW_TEST_ADDIN_OLDER, false},
        {"the same", FW_TEST_ADDIN_FINISHING, FW_TEST_ADDIN_FINISHING, true},
        {"newer", FW_TEST_ADDIN_FINISHING, FW_TEST_ADDIN_NEWER, true},
        {"update without a version", FW_TEST_ADDIN_FINISHING, FW_TEST_ADDIN_WIZARD, false},
        {"installed without a version", FW_TEST_ADDIN_WIZARD, FW_TEST_ADDIN_NEWER, false},
        {"not installed yet", nullptr, FW_TEST_ADDIN_OLDER, true},
    };
    const fs::path updates = addIns / "updates";
    fs::create_directories(updates);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path installed = userFolder / "c-updated.so";
        fs::remove(installed);
        if (c.installed)
            Install(c.installed, installed);
        const ino_t before = Inode(installed);
        // Overwrites the update of the case before, under the same name as the installed file,
        // since updates are matched by name.
        Install(c.update, updates / "c-updated.so");
        AddInManager manager(nullptr, AddInManager::Folders{{PathText(userFolder)}, {}, PathText(updates)});
        manager.LoadAddIns();
        ASSERT_TRUE(fs::exists(installed));
        // The null entry is never used as a path here, because the case with nothing installed
        // expects the update.
        EXPECT_EQ(Bytes(installed), Bytes(c.replaced ? c.update : c.installed));
        if (c.installed) {
            // With the same version the bytes are equal either way, so only a new inode shows that
            // the file was replaced. A case that leaves the add-in alone must keep the old one.
            EXPECT_EQ(Inode(installed) != before, c.replaced) << "the same version is copied again";
        }
    }
    // An update that is passed over for its version is not reported. The first message is fetched
    // only if the check fails, so an empty list does no harm.
    EXPECT_TRUE(Messages().empty()) << Messages().front();

    // With the installed file gone, an update that was wrongly taken would show up as a new file.
    fs::remove(userFolder / "c-updated.so");
    fs::permissions(updates / "c-updated.so", fs::perms(0757));
    AddInManager manager(nullptr, AddInManager::Folders{{PathText(userFolder)}, {}, PathText(updates)});
    manager.LoadAddIns();
    EXPECT_FALSE(fs::exists(userFolder / "c-updated.so"));
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0], FormatResourceString(IDS_ADDIN_NOT_COPIED, PathText(updates / "c-updated.so"),
                                                  "other users may change the file"));
}

// Versions are read from the file without loading it; anything that is not a whole
// ELF file of this machine, or lacks the section, has none.
TEST(LibraryVersion, ReadsTheSectionOfWholeLibrariesOnly)
{
    TempDir dir;
    const std::string library = Bytes(FW_TEST_ADDIN_NEWER);
    std::string farSections = library;
    farSections[0x28] = '\x7f'; // e_shoff far past the end
    struct Case {
        const char* name;
        std::string bytes;
        std::optional<LibraryVersion> expected;
    };
    // The version is compared in all four parts. The other cases must give no value at all, not a
    // version of zeros, since a missing version is treated differently from an old one.
    const Case cases[] = {
        {"versioned", library, LibraryVersion{{2, 0, 0, 0}}},
        {"no version", Bytes(FW_TEST_ADDIN_WIZARD), std::nullopt},
        {"truncated", library.substr(0, library.size() / 2), std::nullopt},
        {"sections past the end", farSections, std::nullopt},
        {"not a library", "#!/bin/sh\n", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path file = dir / "file.so";
        // The name is used again for each case, so the old content is cut off first; the stream
        // closes with the statement, before the file is opened for reading.
        std::ofstream(file, std::ios::binary | std::ios::trunc) << c.bytes;
        const int descriptor = ::open(file.c_str(), O_RDONLY);
        ASSERT_GE(descriptor, 0);
        EXPECT_EQ(ReadLibraryVersion(descriptor, FW_ADDIN_VERSION_SECTION), c.expected);
        ::close(descriptor);
    }
}

TEST(AddInHostCallbacks, KindNamesAndAnswersWithoutAProduction)
{
    EXPECT_EQ(AddInHostCallbacks::KindCodeOf("video"), 0);
    EXPECT_EQ(AddInHostCallbacks::KindCodeOf("settings"), 21);
    // Names must match in full: the start of a known name is as unknown as an empty one, and both
    // give -1.
    EXPECT_EQ(AddInHostCallbacks::KindCodeOf("vid"), -1);
    EXPECT_EQ(AddInHostCallbacks::KindCodeOf(""), -1);
    const AddInHostCallbacks none(nullptr, nullptr);
    wxString name;
    EXPECT_FALSE(none.OutputTypeName(&name));
    // The name is filled in even though the call returns false, so a caller that ignores the
    // result still has text to show.
    EXPECT_EQ(name, "???");
    EXPECT_EQ(none.KindFileCount(0), 0);
    EXPECT_EQ(none.KindFilePath(0, 0), "");
    // Starts at a value other than 0 so the check below proves that a failed call sets it to 0 and
    // does not leave it as it was.
    int64_t seconds = 5;
    EXPECT_FALSE(none.ProductionLengthSeconds(&seconds));
    EXPECT_EQ(seconds, 0);
}

} // namespace
