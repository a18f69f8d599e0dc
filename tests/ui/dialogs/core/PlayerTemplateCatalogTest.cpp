/*
 * Checks how player templates are read from a folder, offered and chosen. Description writes small
 * markup files into a temporary folder, LoadPlayerTemplates turns the readable ones into a list,
 * and ReadPlayerTemplate is also called on its own for frame and area details. The last test needs
 * no files: it sets goals and control modes in the settings, then asks which templates are offered
 * and which index is selected.
 */
#include <gtest/gtest.h>

#include "document/output/OutputType.h"
#include "document/settings/ProductionSettings.h"
#include "document/settings/SettingsRoles.h"
#include "tests/support/TempDir.h"
#include "ui/dialogs/core/PlayerTemplateCatalog.h"

namespace {

std::string Description(int id, const char* name, const char* switches)
{
    return "<playerLayout id=\"" + std::to_string(id) + "\" name=\"" + name + "\"><switches " + switches +
           "/></playerLayout>";
}

std::vector<wxString> Names(const std::vector<PlayerLayoutTemplate>& templates)
{
    std::vector<wxString> names;
    for (const PlayerLayoutTemplate& t : templates)
        names.push_back(t.name);
    return names;
}

TEST(PlayerTemplateCatalogTest, TemplatesLoadInNameOrderAndUnreadableOnesAreSkipped)
{
    TempDir dir;
    // Written before a.fwlayout, so that the expected order cannot come from the order of
    // creation.
    dir.MakeFile("b.fwlayout", Description(2, "Beside", "besideVideo=\"1\" companionPage=\"1\""));
    dir.MakeFile("a.fwlayout", Description(1, "Chapters", "secondArea=\"1\""));
    dir.MakeFile("c.fwlayout", "<playerLayout name=\"no id\"/>");
    dir.MakeFile("d.fwlayout", "not markup at all");
    dir.MakeFile("e.txt", Description(5, "Other extension", ""));
    dir.MakeFile("f.fwlayout", Description(6, "Plain", ""));
    const wxString folder = wxString::FromUTF8(dir.Path().string());

    const auto withSecond = LoadPlayerTemplates(folder, true);
    // The order is that of the file names, a, b and f, not that of the template names: Chapters
    // comes before Beside. The files without an id, without markup or with another extension are
    // missing.
    EXPECT_EQ(Names(withSecond), (std::vector<wxString>{"Chapters", "Beside", "Plain"}));
    ASSERT_EQ(withSecond.size(), 3u);
    EXPECT_TRUE(withSecond[0].secondArea);
    EXPECT_TRUE(withSecond[1].besideVideo && withSecond[1].companionPage);
    // A companion page of the second video needs one in the project.
    EXPECT_EQ(Names(LoadPlayerTemplates(folder, false)), (std::vector<wxString>{"Chapters", "Plain"}));
    // A folder that is not there gives an empty list and no failure.
    EXPECT_TRUE(LoadPlayerTemplates(folder + "missing/", true).empty());
}

TEST(PlayerTemplateCatalogTest, AreasAndTheirColoursAreRead)
{
    PlayerLayoutTemplate t;
    // The index in the markup counts from 1, so area 1 lands in areas[0]. An area with index 9
    // does not make the reading fail.
    ASSERT_TRUE(ReadPlayerTemplate("<playerLayout id=\"3\" name=\"P\" width=\"200\" height=\"0\">"
                                   "<switches firstArea=\"1\"/>"
                                   "<area index=\"1\" x=\"1\" y=\"2\" width=\"30\" height=\"40\" colour=\"#102030\"/>"
                                   "<area index=\"2\" colour=\"red\"/><area index=\"9\"/></playerLayout>",
                                   t));
    EXPECT_TRUE(t.firstArea);
    EXPECT_EQ(t.frame, (FrameSize{200, 1})) << "a frame never has a side of 0";
    EXPECT_EQ(t.areas[0].colour, 0x102030u);
    EXPECT_EQ(t.areas[0].height, 40);
    EXPECT_EQ(t.areas[1].colour, 0xFF989Au) << "an unreadable colour keeps the default";
}

TEST(PlayerTemplateCatalogTest, GoalsOfferTheirTemplatesAndTheKeptOneIsChosen)
{
    PlayerLayoutTemplate bare, ownPage, plain;
    bare.noControlBar = true;
    ownPage.ownPage = true;
    ProductionSettings settings;
    settings.tailOptions.goalOutputType = 0;
    PlayerControlsMode(settings.playerPage) = 0;
    AnnotationsEnabled(settings.playerPage) = 0;
    // Goal 5 offers both special templates; goal 1 offers neither while goalOutputType is 0. With
    // the type set to Player, the ownPage template is offered under goal 1 too.
    settings.tailOptions.productionGoal = 5;
    EXPECT_TRUE(PlayerTemplateOffered(bare, settings));
    EXPECT_TRUE(PlayerTemplateOffered(ownPage, settings));
    settings.tailOptions.productionGoal = 1;
    EXPECT_FALSE(PlayerTemplateOffered(bare, settings));
    EXPECT_FALSE(PlayerTemplateOffered(ownPage, settings));
    EXPECT_TRUE(PlayerTemplateOffered(plain, settings));
    settings.tailOptions.goalOutputType = OutputType::Player;
    EXPECT_TRUE(PlayerTemplateOffered(ownPage, settings));

    std::vector<PlayerLayoutTemplate> offered(3);
    for (int n = 0; n < 3; ++n)
        offered[n].id = 10 + n;
    offered[0].secondArea = true;
    // A matching id comes first: 11 is at index 1. An id that is not in the list, such as 99,
    // leaves the choice to the controls mode.
    EXPECT_EQ(ChoosePlayerTemplate(offered, 11, settings, false), 1);
    EXPECT_EQ(ChoosePlayerTemplate(offered, 99, settings, false), 2) << "a plain player: the last template";
    PlayerControlsMode(settings.playerPage) = 2;
    EXPECT_EQ(ChoosePlayerTemplate(offered, 99, settings, true), 0) << "the chapter list";
    // Index 0 has the second area and is passed over when there are no chapters.
    EXPECT_EQ(ChoosePlayerTemplate(offered, 99, settings, false), 1) << "no chapters: no chapter list";
    // An empty list gives -1, even with an id to look for.
    EXPECT_EQ(ChoosePlayerTemplate({}, 11, settings, false), -1);
}

} // namespace
