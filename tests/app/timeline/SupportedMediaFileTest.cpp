// Which names the command line may add to the media library.
#include <gtest/gtest.h>

#include "app/media/SupportedMediaFile.h"

// Runs IsSupportedMediaFile over a table of paths which fixes that letter case is ignored, that
// the last extension decides and that its dot is required, so clip.avi.txt and xavi fail while a
// bare .avi passes.
TEST(SupportedMediaFileTest, TheNameMustEndInAMediaExtension)
{
    struct Case {
        const char* path;
        bool supported;
    };
    const Case cases[] = {
        {"/m/clip.avi", true},   {"/m/CLIP.AVI", true},    {"/m/shot.Png", true},   {"/m/cut.webm", true},
        {"/m/take.fwrec", true}, {"/m/song.mp3", true},    {"/m/film.mkv", true},   {"/m/page.swf", true},
        {".avi", true},          {"/m/notes.txt", false},  {"/m/clip.avi.txt", false}, {"/m/xavi", false},
        {"/m/avi", false},       {"", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsSupportedMediaFile(c.path), c.supported) << c.path;
}
