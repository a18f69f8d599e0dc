/*
 * Compares the transition table with a fixed list of names and tries the lookups from name to
 * index and from index to name. The table is walked as an array closed by an end marker, and the
 * number of rows met is then compared with the declared count. The picture check looks for real
 * files, so it depends on the shipped data folder being in place.
 */
#include "model/items/TransitionTypeTable.h"

#include <gtest/gtest.h>

#include <wx/filefn.h>

#include "platform/files/UserFolders.h"

namespace {

TEST(TransitionTypeTable, NamesAreFoundAtTheirIndexAndTheTableEndsWithTheMarker)
{
    // The position in this list is the index the lookups have to give, so "Fade" is 0 and "ZoomIn"
    // is 24.
    const char* order[] = {"Fade", "CrossFade", "WipeLeft", "WipeRight", "WipeUp", "WipeDown",
                           "BarnDoorHorizontal", "BarnDoorVertical", "IrisBox", "IrisCircle", "IrisDiamond",
                           "IrisCross", "ClockWipe", "BlindsHorizontal", "BlindsVertical", "Checkerboard",
                           "SlideLeft", "SlideRight", "SlideUp", "SlideDown", "PushLeft", "PushRight", "PushUp",
                           "PushDown", "ZoomIn"};
    int rows = 0;
    for (const TransitionTypeRow* row = TransitionTypeTable; !IsTransitionTableEnd(*row); ++row) {
        // Fatal on purpose of safety for the next line: a table with extra rows or no marker would
        // index order past its end.
        ASSERT_LT(rows, TransitionTypeCount);
        EXPECT_STREQ(row->name, order[rows]);
        EXPECT_NE(row->displayName[0], '\0');
        EXPECT_NE(row->imageFile[0], '\0');
        EXPECT_EQ(FindTransitionType(wxString::FromUTF8(row->name)), rows);
        wxString name;
        GetTransitionTypeName(&name, static_cast<unsigned>(rows));
        EXPECT_EQ(name, wxString::FromUTF8(order[rows]));
        ++rows;
    }
    EXPECT_EQ(rows, TransitionTypeCount);
}

// The timeline shows each transition by its picture, which ships with the program.
TEST(TransitionTypeTable, EveryPictureIsShipped)
{
    for (const TransitionTypeRow* row = TransitionTypeTable; !IsTransitionTableEnd(*row); ++row)
        EXPECT_TRUE(wxFileExists(GetShippedDataFolder() + wxString::FromUTF8(row->imageFile))) << row->imageFile;
}

TEST(TransitionTypeTable, UnknownNamesAndIndexesGiveNothing)
{
    EXPECT_EQ(FindTransitionType(wxString()), -1);
    EXPECT_EQ(FindTransitionType(wxT("Dissolve")), -1);
    EXPECT_EQ(FindTransitionType(wxT("fade")), -1); // names compare exactly
    wxString name = wxT("x");
    // 25 is one past the last index. Starting from "x" shows that the call clears the string
    // instead of leaving it untouched.
    GetTransitionTypeName(&name, 25);
    EXPECT_TRUE(name.empty());
    name = wxT("x");
    GetTransitionDisplayName(&name, 25);
    EXPECT_TRUE(name.empty());
    GetTransitionDisplayName(&name, 1);
    EXPECT_FALSE(name.empty());
}

} // namespace
