// The tool tip is the second line of a control's string; ids without one give none.
#include <gtest/gtest.h>

#include "resources/StringTable.h"
#include "resources/ToolTipText.h"

TEST(ToolTipTextTest, TakesTheSecondLineOfTheControlsString)
{
    wxString text = "unchanged";
    EXPECT_FALSE(FillToolTipText(0, &text));
    EXPECT_FALSE(FillToolTipText(-12345, &text)) << "no such string";
    EXPECT_EQ(text, "unchanged");
    for (const StringEntry& entry : AllStringEntries()) {
        const wxString whole = wxString::FromUTF8(entry.text);
        SCOPED_TRACE(entry.id);
        if (entry.id == 0)
            continue;
        EXPECT_EQ(FillToolTipText(entry.id, &text), whole.Contains("\n"));
        if (whole.Contains("\n")) {
            EXPECT_FALSE(text.Contains("\n"));
            EXPECT_TRUE(whole.Contains("\n" + text));
        }
    }
}
