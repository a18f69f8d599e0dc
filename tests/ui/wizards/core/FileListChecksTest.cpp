// The file-list wizard's check of its files: which are produced and which are listed
// as failed, the check going on past every failed file.
#include <gtest/gtest.h>

#include <fstream>

#include "document/markup/MarkupDocument.h"
#include "document/markup/MarkupFiles.h"
#include "document/project/ProjectFormat.h"
#include "tests/support/TempDir.h"
#include "ui/wizards/core/FileListChecks.h"

namespace {

// A project file of version with the given sections.
void WriteProject(const std::filesystem::path& path, const char* version, std::initializer_list<wxString> sections)
{
    // The version goes in as a header line ahead of the sections, and the sections stay empty: the
    // check is tested on which elements exist, not on what they hold.
    MarkupDocument tree;
    tree.AppendText(MarkupDocument::FormatHeaderLine(ProjectFormat::FormatVersionValue, version));
    for (const wxString& section : sections) {
        tree.BeginElement(section);
        tree.EndElement(section);
    }
    // A failed ASSERT leaves only this helper; the calling test would go on without the file.
    ASSERT_TRUE(WriteFileText(wxString::FromUTF8(path.string()), tree.Text()));
}

} // namespace

TEST(FileListChecks, ProjectsThatCannotBeReadAndMissingFilesFailTheOthersPass)
{
    TempDir dir;
    using ProjectFormat::ItemListElement, ProjectFormat::LegacyItemListElement, ProjectFormat::MediaListElement;
    WriteProject(dir / "current.fwp", "3.0", {MediaListElement, ItemListElement});
    WriteProject(dir / "old.fwp", "1.5", {MediaListElement, LegacyItemListElement});
    // Together with the next file this shows that both lists are needed: one lacks the media list,
    // the other the item list.
    WriteProject(dir / "old-without-media-list.fwp", "1.5", {LegacyItemListElement});
    WriteProject(dir / "no-items.fwp", "3.0", {MediaListElement});
    WriteProject(dir / "too-new.fwp", "9.0", {MediaListElement, ItemListElement});
    // Each temporary stream closes at the end of its statement, so the text is on disk before the
    // check reads it.
    std::ofstream(dir / "garbage.fwp") << "\x01\x02 not a project <<<";
    std::ofstream(dir / "no-version.fwp") << "<items></items>";
    std::ofstream(dir / "clip.mp4") << "media is tested when it is added";
    const struct {
        const char* name;
        bool failed;
    } rows[] = {
        {"current.fwp", false},  {"old.fwp", false},    {"old-without-media-list.fwp", true},
        {"no-items.fwp", true},  {"too-new.fwp", true}, {"garbage.fwp", true},
        {"no-version.fwp", true}, {"clip.mp4", false},   {"gone.fwp", true},
        {"gone.mp4", true},
    };
    std::vector<wxString> paths;
    for (const auto& row : rows)
        paths.push_back(wxString::FromUTF8((dir / row.name).string()));

    const FileListCheckResult result = CheckListedFiles(paths);
    ASSERT_EQ(result.failed.size(), paths.size());
    // The results keep the order of the paths, so one index serves the rows, the paths and the
    // flags.
    for (size_t i = 0; i < paths.size(); ++i) {
        EXPECT_EQ(result.failed[i], rows[i].failed) << rows[i].name;
        EXPECT_EQ(result.message.Contains(paths[i] + "\n"), rows[i].failed) << rows[i].name;
    }
    // Rows 0 and 7 are current.fwp and clip.mp4, which both pass; without a failure the message
    // stays empty.
    EXPECT_TRUE(CheckListedFiles({paths[0], paths[7]}).message.empty());
}

TEST(FileListChecks, AListOfNamesStopsAtAMessagesWorth)
{
    // The names run from file00 to file44, and 41 of them, up to file40, are expected before the
    // closing words. Two digits keep one name from being found inside another.
    std::vector<wxString> names;
    for (int i = 0; i < 45; ++i)
        names.push_back(wxString::Format("file%02d", i));
    const wxString text = ListedNames(names);
    EXPECT_TRUE(text.StartsWith("file00\nfile01\n"));
    EXPECT_TRUE(text.Contains("file40\n"));
    EXPECT_FALSE(text.Contains("file41"));
    EXPECT_TRUE(text.EndsWith("... and more"));
    // A list that fits keeps the line break after its last name and gets no closing words.
    EXPECT_EQ(ListedNames({"a", "b"}), "a\nb\n");
}
