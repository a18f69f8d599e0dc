#include <gtest/gtest.h>

#include "model/media/MediaSourcePath.h"

// The marker is found in any letter case and wherever it starts; a path without one,
// or with nothing after it, names no media file.
TEST(MediaSourcePathTest, SplitsMarkedPathsInAnyCase)
{
    struct Case {
        const char* path;
        int result;
        const char* media;
        const char* rest;
    };
    const Case cases[] = {
        {"fwsource:/m/a.mp4|12", 0, "/m/a.mp4", "12"},
        {"FWSource:/m/a.mp4", 0, "/m/a.mp4", ""},
        {"/kept/Gr\xc3\xb6\xc3\x9f" "e/fWsOuRcE:/m/x|y.mp4|rest", 0, "/m/x|y.mp4", "rest"},
        {"/m/plain.mp4", -1, "", ""},
        {"fwsource", -1, "", ""},
        {"fwsource:", -1, "", ""},
        {"", -1, "", ""},
    };
    for (const Case& c : cases) {
        wxString media, rest;
        EXPECT_EQ(GetMediaSourcePath(wxString::FromUTF8(c.path), &media, &rest), c.result) << c.path;
        EXPECT_EQ(media, wxString::FromUTF8(c.media)) << c.path;
        EXPECT_EQ(rest, wxString::FromUTF8(c.rest)) << c.path;
    }
    wxString media;
    EXPECT_EQ(GetMediaSourcePath(MakeMediaSourcePath("/m/b.mov", "x"), &media, nullptr), 0);
    EXPECT_EQ(media, "/m/b.mov");
}
