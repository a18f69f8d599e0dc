/*
 * Feeds typed paths to the two package path dialogs and checks what they accept, what they tell
 * the user and which folders they leave behind. Neither dialog is shown: the tests fill the edits
 * and call Confirm directly, while the fixture's prompt records the questions and supplies queued
 * answers. Rows of a table run in order on one dialog, so files, folders and remembered paths
 * carry over from row to row.
 */
#include <gtest/gtest.h>

#include "document/package/PackageIds.h"
#include "document/settings/ProductionSettings.h"
#include "platform/files/PathHelpers.h"
#include "resources/StringTable.h"
#include "tests/support/TempDir.h"
#include "tests/ui/toolkit/WxTestSupport.h"
#include "ui/dialogs/FilePathDialog.h"
#include "ui/dialogs/FilePathDialog2.h"
#include "ui/dialogs/core/DialogIds.h"

namespace {

class PathDialogsTest : public WxServicesTest {
protected:
    // The work folder lies inside the temporary folder; the unpacking test relies on this when it
    // tries a folder below it.
    PathDialogsTest() { m_settings.general.workFolder = Path("work") + "/"; }
    wxString Path(const char* name) const { return wxString::FromUTF8((m_dir / name).string()); }
    // The prompt keeps its questions for the whole test, so callers note the count first and pass
    // it here to get just the new ones.
    std::vector<wxString> AskedSince(size_t from) const
    {
        const std::vector<wxString> all = m_prompt.QuestionTexts();
        return {all.begin() + static_cast<std::ptrdiff_t>(from), all.end()};
    }

    TempDir m_dir;
    ProductionSettings m_settings;
};

TEST_F(PathDialogsTest, APackageToWriteGetsItsExtensionAndAsksBeforeReplacing)
{
    m_settings.general.packageFolders.Add(Path("earlier"));
    FilePathDialog dialog(nullptr, m_settings, "/projects/Holiday trip.fwp", "fwpkg", "*.fwpkg");
    // The remembered folder replaces /projects, and .fwp gives way to the package extension.
    EXPECT_EQ(dialog.PathEdit()->GetValue(), Path("earlier") + "/Holiday trip.fwpkg");

    struct Case {
        wxString typed;
        std::vector<PromptAnswer> answers;
        bool accepted;
        std::vector<wxString> told;
        wxString path;
    };
    // Must exist on disk: the rows that type "taken" get the extension added, meet this file and
    // are asked about replacing it.
    m_dir.MakeFile("taken.fwpkg");
    // A row gives the typed text, the queued answers, whether it is accepted, the messages and the
    // final path. Another extension is replaced rather than kept, so show.avi becomes show.fwpkg.
    const Case cases[] = {
        {Path("new/show"), {}, true, {}, Path("new/show.fwpkg")},
        {Path("new/show.avi"), {}, true, {}, Path("new/show.fwpkg")},
        {"", {}, false, {LoadResourceString(IDS_PATH_EMPTY)}, ""},
        {"show", {}, false,
         {LoadResourceString(IDS_PATH_INVALID) + "\n" + LoadResourceString(IDS_PATH_NOT_FULL)}, ""},
        {Path(".fwpkg"), {}, false, {LoadResourceString(IDS_PATH_NO_NAME)}, ""},
        {Path("taken"), {AnswerNo}, false, {FormatResourceString(IDS_PATH_REPLACE, Path("taken.fwpkg"))}, ""},
        {Path("taken"), {AnswerYes}, true, {FormatResourceString(IDS_PATH_REPLACE, Path("taken.fwpkg"))},
         Path("taken.fwpkg")},
    };
    for (const Case& c : cases) {
        const size_t asked = m_prompt.Questions().size();
        // Queued before Confirm, which asks its question during the call.
        for (const PromptAnswer answer : c.answers)
            m_prompt.QueueAnswer(answer);
        dialog.PathEdit()->SetValue(c.typed);
        EXPECT_EQ(dialog.Confirm(), c.accepted) << c.typed;
        EXPECT_EQ(AskedSince(asked), c.told) << c.typed;
        if (c.accepted) {
            EXPECT_EQ(dialog.GetPath(), c.path);
        }
    }
    EXPECT_TRUE(FolderExists(Path("new")));
    wxString latest;
    ASSERT_TRUE(m_settings.general.packageFolders.GetLatest(latest));
    // Joining an empty name leaves a trailing separator, so this is the temporary folder itself,
    // where the last accepted row put taken.fwpkg.
    EXPECT_EQ(latest, Path("") );
}

TEST_F(PathDialogsTest, APackageToOpenNeedsThePackageAndAFolderUnpackingTakes)
{
    const wxString package = wxString::FromUTF8(m_dir.MakeFile("trip.fwpkg").string());
    FilePathDialog2 dialog(nullptr, m_settings, package, "*.fwpkg");
    EXPECT_TRUE(dialog.Option()->GetValue());
    struct Case {
        wxString package;
        wxString folder;
        bool accepted;
        wxString told;
    };
    // The refused rows differ in their one fault: no package, a missing package, a blank folder,
    // and a folder inside the work folder. The last row mends them all and must pass without a
    // message.
    const Case cases[] = {
        {"", Path("out"), false, LoadResourceString(IDS_PATH_EMPTY)},
        {Path("gone.fwpkg"), Path("out"), false, FormatResourceString(IDS_PACKAGE_MISSING, Path("gone.fwpkg"))},
        {package, " ", false, LoadResourceString(IDS_PACKAGE_FOLDER_EMPTY)},
        {package, Path("work/inside"), false, FormatResourceString(kStrPackageFolderRefused, Path("work/inside"))},
        {package, Path("out/new"), true, ""},
    };
    for (const Case& c : cases) {
        const size_t asked = m_prompt.Questions().size();
        dialog.PackageEdit()->SetValue(c.package);
        dialog.FolderEdit()->SetValue(c.folder);
        EXPECT_EQ(dialog.Confirm(), c.accepted) << c.folder;
        EXPECT_EQ(AskedSince(asked), c.accepted ? std::vector<wxString>{} : std::vector<wxString>{c.told});
    }
    EXPECT_FALSE(FolderExists(Path("work/inside"))) << "refused before anything was created";
    EXPECT_TRUE(FolderExists(Path("out/new")));
    // The folder was typed without a slash at its end; the dialog adds one, and the remembered
    // folder has it too.
    EXPECT_EQ(dialog.GetFolder(), Path("out/new") + "/");
    wxString latest;
    ASSERT_TRUE(m_settings.general.unpackFolders.GetLatest(latest));
    EXPECT_EQ(latest, Path("out/new") + "/");
}

} // namespace
