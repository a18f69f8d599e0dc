/*
 * Produces a one-clip project as a streamed player in a temporary folder and reads the player
 * movie back, so that a test can search its metadata for the options it set. ProduceStreamedPlayer
 * yields the movie that ConfigurationOf then takes the text from.
 */
#include "tests/ui/wizards/StreamedPlayerOutput.h"

#include <gtest/gtest.h>

#include "document/settings/ProductionSettings.h"
#include "production/session/ProductionSession.h"
#include "production/session/StreamedBackEnds.h"
#include "ui/toolkit/core/ProgressTaskList.h"

std::string ConfigurationOf(const SwfMovie& movie)
{
    // The text in a metadata tag ends with a zero byte, which is left out: a length of 12 gives 11
    // characters. An empty tag is skipped, as its length less one would wrap round.
    for (const SwfTag& tag : movie.tags)
        if (tag.code == 77 && tag.length > 0)
            return std::string(movie.bytes.begin() + static_cast<ptrdiff_t>(tag.dataOffset),
                               movie.bytes.begin() + static_cast<ptrdiff_t>(tag.dataOffset + tag.length - 1));
    return {};
}

std::optional<SwfMovie> ProduceStreamedPlayer(ProductionSettings settings)
{
    OneClipProject project(25);
    project.Bind();
    const std::filesystem::path out = project.dir / "out";
    std::filesystem::create_directories(out);
    // These fields overwrite the caller's values, in a copy of the settings.
    settings.output.format.outputFolder = testfiles::Text(out);
    settings.output.format.outputType = 9;
    settings.playerPage.option1883 = 1; // the player streams the video
    ProgressTaskList list(&project.job);
    ProductionSession session(testfiles::Text(out / "movie.flv"), &project.model, &project.job, &settings);
    StreamedBackEnds backEnds;
    session.progressDialog = &list;
    session.backEnds = &backEnds;
    EXPECT_EQ(session.Run(true), 1) << project.job.FailureText() << backEnds.FailureText();
    return LoadSwfFile(testfiles::Text(out / "movie.swf"));
}
