/*
 * Checks the figures and texts that describe a batch export: overall percentage, file counter and
 * result rows. They are static functions of the values passed in, so no export has to run.
 */
#include <gtest/gtest.h>

#include "ui/toolkit/core/ExportBatchProgress.h"

TEST(ExportBatchProgressTest, AllFilesPercentCountsFinishedFilesAndTheRunningShare)
{
    struct Case {
        int finished;
        int files;
        double overall;
        double expected;
    };
    // The result is (finished * 100 + overall) / files: 50 / 4 = 12.5 for the first of four files.
    // With all three done and overall still at 100 that would be 133, hence the cap at 100.
    const Case cases[] = {
        {0, 3, 0.0, 0.0},
        {0, 4, 50.0, 12.5},
        {2, 4, 0.0, 50.0},
        {1, 3, 50.0, 100.0 / 3 + 50.0 / 3},
        {0, 0, 40.0, 40.0},   // no files counts as one
        {3, 3, 100.0, 100.0}, // every file done: never past the end of the bar
        {3, 3, 0.0, 100.0},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(ExportBatchProgress::AllFilesPercent(c.finished, c.files, c.overall), c.expected, 1e-9)
            << c.finished << " of " << c.files << " at " << c.overall;
}

TEST(ExportBatchProgressTest, FileCounterNamesTheRunningFileAndStopsAtTheLast)
{
    // The counter shows finished + 1, held at the number of files, with zero files treated as one.
    EXPECT_EQ(ExportBatchProgress::FileCounterText(0, 3), "File 1 of 3");
    EXPECT_EQ(ExportBatchProgress::FileCounterText(2, 3), "File 3 of 3");
    EXPECT_EQ(ExportBatchProgress::FileCounterText(3, 3), "File 3 of 3"); // all done
    EXPECT_EQ(ExportBatchProgress::FileCounterText(0, 0), "File 1 of 1");
}

TEST(ExportBatchProgressTest, RowShowsNameStateTimesOutputAndSource)
{
    ExportFileInfo file;
    file.path = "/home/ann/clips/beach day.avi";
    file.startTime = "10:02";
    file.endTime = "10:05";
    file.outputPath = "/home/ann/out/beach day.mp4";

    const ExportResultRow row = ExportBatchProgress::RowTexts(file, ExportFileState::Finished);
    const ExportResultRow expected = {"beach day.avi", "Done", "10:02", "10:05", "/home/ann/out/beach day.mp4",
                                      "/home/ann/clips/beach day.avi"};
    EXPECT_EQ(row, expected);
    ExportFileInfo plain;
    plain.path = "plain.avi";
    // A path without a folder is shown whole as the name.
    EXPECT_EQ(ExportBatchProgress::RowTexts(plain, ExportFileState::Waiting)[ExportColumnFile], "plain.avi");

    // Files before the finished count are done, or not produced when marked.
    EXPECT_EQ(ExportBatchProgress::StateOf(0, 2, false), ExportFileState::Finished);
    // The mark counts only for indexes below the finished count; index 2 with two finished is
    // still waiting, marked or not.
    EXPECT_EQ(ExportBatchProgress::StateOf(1, 2, true), ExportFileState::Skipped);
    EXPECT_EQ(ExportBatchProgress::StateOf(2, 2, true), ExportFileState::Waiting);
    EXPECT_EQ(ExportBatchProgress::StateText(ExportFileState::Skipped), "Not produced");
    EXPECT_EQ(ExportBatchProgress::StateText(ExportFileState::Waiting), "Waiting");
}
