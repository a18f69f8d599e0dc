/*
 * Runs the packager on real temporary folders and checks which files end up in the archive, in the
 * output folder or still in the working folder. Packaging lays out the folders and settings, its
 * Run describes one output and starts the packager, and Entries reads the finished archive back. A
 * run moves or deletes its input, so each case builds a Packaging of its own. Only one should
 * exist at a time, since its constructor and destructor set and clear the one user prompt.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "document/output/OutputPackager.h"
#include "document/settings/ProductionSettings.h"
#include "platform/archive/ArchiveApi.h"
#include "platform/prompt/ScriptedPrompt.h"
#include "platform/thread/UiDispatcher.h"
#include "tests/support/TempDir.h"
#include "tests/support/PathText.h"

namespace {

namespace fs = std::filesystem;

// The parent folders are made first because an ofstream does not create them. The file's content
// is its own name.
void Write(const fs::path& path)
{
    fs::create_directories(path.parent_path());
    std::ofstream(path) << path.filename().string();
}

// Lists the names stored in an archive, sorted so that a comparison does not depend on the packing
// order. An archive that cannot be opened gives an empty list, so the comparison in the test
// fails. The listing is closed before its engine is destroyed.
std::vector<std::string> Entries(const fs::path& archive)
{
    std::vector<std::string> names;
    ArchiveHandle engine = ArchiveCreate(ArchiveEngine::ZipEngineName);
    ArchiveSetPath(engine, PathText(archive));
    ArchiveListing listing;
    if (ArchiveOpenEntries(engine, listing) == ArchiveOk) {
        PackageEntryInfo info;
        for (bool more = ArchiveFirstEntry(listing, info); more; more = ArchiveNextEntry(listing, info))
            names.push_back(info.name.utf8_string());
        ArchiveCloseEntries(listing);
    }
    ArchiveDestroy(engine);
    std::sort(names.begin(), names.end());
    return names;
}

// A working folder with one produced output (a main file and a file in its own
// sub-folder), an output folder, and a file beside them that no packaging may touch.
struct Packaging {
    // The mode goes into dialog1989LastFlag: 0 packs an archive, 1 moves the loose files, 2 does
    // both.
    explicit Packaging(int mode)
    {
        Write(working / "out.mp4");
        Write(working / "out_files" / "a.txt");
        Write(dir / "keep.txt");
        fs::create_directories(output);
        settings.general.workFolder = PathText(working);
        settings.outputList.dialog1989LastFlag = mode;
        SetUserPrompt(&prompt);
    }
    // The prompt is a member of this object, so it is withdrawn here before it is destroyed;
    // otherwise the global pointer would dangle.
    ~Packaging() { SetUserPrompt(nullptr); }

    bool Run(const fs::path& outputFolder)
    {
        OutputPackager packager(PathText(outputFolder / "out.mp4"), &settings);
        OutputDescriptionRecord record;
        record.mainFile = "out.mp4";
        // Names from a shared output list that leave the working folder are ignored.
        record.furtherFiles = {"out_files/a.txt", "../keep.txt", PathText(dir / "keep.txt")};
        // The entry .. names the parent of the working folder, where keep.txt lies, so following
        // it would reach files outside.
        record.subFolders = {"out_files", ".."};
        packager.outputs.push_back(record);
        const bool ok = packager.Run();
        // Runs whatever was posted to the UI dispatcher while the packager is still alive. The
        // condition does the work, hence the empty body.
        while (GetUiDispatcher().RunOnePending()) {
        }
        return ok;
    }

    // Must stay the first member: the two paths below are built from it, and members are
    // initialised in the order of declaration.
    TempDir dir;
    fs::path working = dir / "work";
    fs::path output = dir / "out";
    ProductionSettings settings;
    ScriptedPrompt prompt;
};

TEST(OutputPackager, ModesPackMoveOrBothAndTouchNothingOutside)
{
    const std::vector<std::string> packed = {"out.mp4", "out_files/a.txt"};
    {
        Packaging p(0); // archive only: the loose files and their emptied folder go
        ASSERT_TRUE(p.Run(p.output));
        EXPECT_EQ(Entries(p.output / "out.zip"), packed);
        EXPECT_FALSE(fs::exists(p.working / "out.mp4"));
        EXPECT_FALSE(fs::exists(p.working / "out_files"));
        EXPECT_FALSE(fs::exists(p.output / "out.mp4"));
        EXPECT_TRUE(fs::exists(p.dir / "keep.txt"));
        EXPECT_TRUE(p.prompt.Questions().empty());
    }
    {
        Packaging p(1); // loose files moved, no archive
        ASSERT_TRUE(p.Run(p.output));
        EXPECT_TRUE(fs::exists(p.output / "out.mp4"));
        EXPECT_TRUE(fs::exists(p.output / "out_files" / "a.txt"));
        EXPECT_FALSE(fs::exists(p.output / "out.zip"));
        EXPECT_FALSE(fs::exists(p.working / "out_files"));
        EXPECT_TRUE(fs::exists(p.dir / "keep.txt"));
        EXPECT_TRUE(fs::exists(p.working)); // the working folder itself stays
    }
    {
        Packaging p(2); // both
        ASSERT_TRUE(p.Run(p.output));
        EXPECT_EQ(Entries(p.output / "out.zip"), packed);
        EXPECT_TRUE(fs::exists(p.output / "out.mp4"));
        EXPECT_TRUE(fs::exists(p.output / "out_files" / "a.txt"));
        EXPECT_TRUE(fs::exists(p.dir / "keep.txt"));
    }
    {
        Packaging p(7); // no such mode: nothing happens
        EXPECT_TRUE(p.Run(p.output));
        EXPECT_TRUE(fs::exists(p.working / "out.mp4"));
        EXPECT_FALSE(fs::exists(p.output / "out.mp4"));
    }
}

TEST(OutputPackager, OutputFolderThatIsTheWorkingFolderKeepsItsFiles)
{
    // Two ways to say the same thing: the work folder names the output folder, or it is empty.
    // Source and target are then one file, so a move that cleaned up its source would lose the
    // output.
    for (const bool named : {true, false}) {
        Packaging p(1);
        if (!named)
            p.settings.general.workFolder.clear(); // the outputs were made in place
        ASSERT_TRUE(p.Run(p.working));
        EXPECT_TRUE(fs::exists(p.working / "out.mp4"));
        EXPECT_TRUE(fs::exists(p.working / "out_files" / "a.txt"));
    }
}

TEST(OutputPackager, DescriptionInTheSubFolderIsStoredAtTheTop)
{
    Packaging p(0);
    p.settings.outputList.outputListOption1487 = 1; // listing with a sub-folder per output
    p.settings.outputList.outputSubFolder = 1;
    Write(p.working / "out_files" / "description.xml");
    ASSERT_TRUE(p.Run(p.output));
    const std::vector<std::string> expected = {"description.xml", "out.mp4", "out_files/a.txt"};
    // The description is packed once, at the top, and not a second time under out_files.
    EXPECT_EQ(Entries(p.output / "out.zip"), expected);
    EXPECT_FALSE(fs::exists(p.working / "description.xml")); // the top-level copy is gone again
}

TEST(OutputPackager, FailedPackingIsToldAndEndsTheRun)
{
    Packaging p(0);
    // The files go first because fs::remove deletes a folder only when it is empty. The packager
    // then finds no working folder at all.
    fs::remove(p.working / "out.mp4");
    fs::remove_all(p.working / "out_files");
    fs::remove(p.working);
    EXPECT_FALSE(p.Run(p.output));
    ASSERT_FALSE(p.prompt.Questions().empty());
    EXPECT_TRUE(fs::exists(p.dir / "keep.txt"));
}

} // namespace
