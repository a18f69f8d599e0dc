/*
 * Drives the folder options sheet with simulated keys and clicks and checks what reaches the
 * settings' value list. Two tests run the sheet modally: the helpers build steps that
 * RunModalSteps plays on the open dialog, and the list is compared once the call has returned. The
 * third opens the sheet modeless, makes it too low for its texts and tabs down until the last one
 * has the focus.
 */
#include <gtest/gtest.h>

#include <wx/choice.h>

#include "document/settings/ProductionSettings.h"
#include "tests/ui/toolkit/ModalSteps.h"
#include "tests/ui/toolkit/ScreenshotSupport.h"
#include "ui/dialogs/FolderOptionsSheet.h"
#include "ui/dialogs/core/DialogIds.h"

namespace {

class FolderOptionsSheetTest : public WxServicesTest {
protected:
    FolderOptionsSheetTest()
    {
        // Both modal tests build on these entries: they must keep their places at the front, with
        // new keys added behind them.
        m_settings.output.format.valueList.Entries() = {{1, "Holiday", 0}, {15, "/videos/out", 1}};
    }
    static wxWindow& Control(wxDialog& dialog, int id)
    {
        // The search covers the current page, so a Type step has to come after the Tab step that
        // brings up its page.
        return *static_cast<FolderOptionsSheet&>(dialog).Pages()->GetCurrentPage()->FindWindow(id);
    }
    static ModalStep Type(int id, const char* text)
    {
        return [id, text](wxDialog& dialog, wxUIActionSimulator& input) { ReplaceText(input, Control(dialog, id), text); };
    }
    static ModalStep Tab(int index)
    {
        return [index](wxDialog& dialog, wxUIActionSimulator& input) {
            ClickTab(input, *static_cast<FolderOptionsSheet&>(dialog).Pages(), index);
        };
    }
    static ModalStep Button(int id)
    {
        // Searches from the dialog itself, so OK and Cancel are found whichever page is showing.
        return [id](wxDialog& dialog, wxUIActionSimulator& input) { ClickOn(input, *dialog.FindWindow(id)); };
    }

    ProductionSettings m_settings;
};

TEST_F(FolderOptionsSheetTest, CancelAfterTwoPagesPutsTheListBack)
{
    const PropertyValueList before = m_settings.output.format.valueList;
    // Starts as the opposite of the expected result, so a call that never assigned it would fail
    // the test.
    bool result = true;
    ASSERT_TRUE(RunModalSteps([&] { result = RunFolderOptionsSheet(nullptr, &m_settings); },
                              {Type(3082, "Changed"), Tab(1), Type(3096, "/elsewhere"), Tab(2), Button(wxID_CANCEL)}));
    EXPECT_FALSE(result);
    EXPECT_TRUE(m_settings.output.format.valueList == before);
    EXPECT_FALSE(RunFolderOptionsSheet(nullptr, nullptr));
}

TEST_F(FolderOptionsSheetTest, OkKeepsTheTextsAndAnEmptiedTextKeepsItsEntry)
{
    bool result = false;
    ASSERT_TRUE(RunModalSteps([&] { result = RunFolderOptionsSheet(nullptr, &m_settings); },
                              {Type(3082, ""), Type(3084, "Me"), Tab(1), Type(3096, "/elsewhere"), Tab(2),
                               Type(IDC_FOLDER_CATEGORY, "Travel"), Button(wxID_OK)}));
    EXPECT_TRUE(result);
    const std::vector<PropertyValue>& entries = m_settings.output.format.valueList.Entries();
    ASSERT_GE(entries.size(), 4u);
    EXPECT_EQ(entries[0], (PropertyValue{1, "Holiday", 0})) << "emptied: the entry stays";
    EXPECT_EQ(entries[1], (PropertyValue{15, "/elsewhere", 1}));
    EXPECT_EQ(entries[2], (PropertyValue{3, "Me", 0})) << "a new key joins at the end";
    // Looks up by key because the order behind the third entry is not part of the test; a key not
    // in the list gives an empty text, which fails the comparisons below.
    const auto find = [&](int key) {
        for (const PropertyValue& entry : entries)
            if (entry.key == key)
                return entry.text;
        return wxString();
    };
    EXPECT_EQ(find(21), "Travel");
    // Keys 20, 22 and 23 were not typed in any step: OK is expected to store what their controls
    // show.
    EXPECT_EQ(find(20), "English") << "the language list's first entry";
    EXPECT_EQ(find(22), "General");
    EXPECT_EQ(find(23), "Everyone");
}

TEST_F(FolderOptionsSheetTest, ASheetLowerThanItsTextsScrollsToTheTextTabbedTo)
{
    // As on an 800 x 600 screen: the window manager gives the sheet less than its height.
    auto* sheet = new FolderOptionsSheet(nullptr, m_settings.output.format.valueList);
    sheet->Show();
    ASSERT_TRUE(RunLoopUntil([&] { return sheet->IsShownOnScreen(); }));
    const int lower = sheet->GetSize().y - 200;
    sheet->SetSize(sheet->GetSize().x, lower);
    ASSERT_TRUE(RunLoopUntil([&] { return sheet->GetSize().y == lower; })) << "the sheet may be made lower";
    wxWindow* page = sheet->Pages()->GetCurrentPage();
    wxWindow* last = page->FindWindow(3094);
    ASSERT_NE(last, nullptr);
    // Both rectangles are in screen coordinates, so they compare directly even if the text sits in
    // nested windows.
    const auto shownWhole = [&] {
        const wxRect visible(page->GetScreenPosition(), page->GetClientSize());
        return visible.Contains(wxRect(last->GetScreenPosition(), last->GetSize()));
    };
    // Without this starting point the final check could pass on a page that never scrolled.
    ASSERT_TRUE(RunLoopUntil([&] { return !shownWhole(); })) << "the last text starts below the page's lower edge";

    wxUIActionSimulator input;
    ClickOn(input, *page->FindWindow(3082));
    ASSERT_TRUE(RunLoopUntil([&] { return wxWindow::FindFocus() == page->FindWindow(3082); }));
    // The limit of 14 tabs ends the loop if the focus never arrives; the assertion after it then
    // reports that.
    for (int step = 0; step < 14 && wxWindow::FindFocus() != last; ++step) {
        input.Char(WXK_TAB);
        PumpFor(std::chrono::milliseconds(30));
    }
    ASSERT_EQ(wxWindow::FindFocus(), last);
    EXPECT_TRUE(RunLoopUntil(shownWhole)) << "the page scrolled the focused text into view";
    SaveScreenshot(*sheet, "production-information-lower.png");
    sheet->Destroy();
}

} // namespace
