// The program-wide UI font: 8.5 point in the face its string chooses.
#include <gtest/gtest.h>
#include <wx/settings.h>

#include "ui/toolkit/drawing/UiFont.h"

TEST(UiFontTest, IsEightAndAHalfPointInTheChosenFace)
{
    const wxString systemFace = wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT).GetFaceName();
    EXPECT_EQ(UiFontFace("SYSTEM"), systemFace);
    EXPECT_EQ(UiFontFace("anything else"), "Sans");
    CreateUiFont();
    EXPECT_TRUE(GetUiFont().IsOk());
    EXPECT_DOUBLE_EQ(GetUiFont().GetFractionalPointSize(), 8.5);
}
