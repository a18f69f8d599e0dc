/*
 * Checks that FileListBatch keeps a file's values attached to it when an earlier file is removed,
 * and that indexes outside the list do no harm.
 */
#include <gtest/gtest.h>

#include "ui/wizards/filelist/FileListBatch.h"

TEST(FileListBatchTest, KeepsEachFilesValuesTogetherWhenFilesAreRemoved)
{
    FileListBatch batch;
    for (const char* path : {"/a/one.avi", "/a/two.avi", "/a/three.fwp"})
        batch.AddFile(path);
    // Only the last file gets values, so any value left behind at its old index would show up in
    // the checks.
    batch.SetStatus(2, BatchFileStatus::Marked);
    batch.SetDuration(2, 300);
    batch.SetOutputPath(2, "/out/three.mp4");
    batch.SetStartTime(2, "10:00");
    batch.SetEndTime(2, "10:01");

    batch.RemoveFile(1);
    batch.RemoveFile(7); // outside: nothing happens
    ASSERT_EQ(batch.GetFileCount(), 2);
    // Removing index 1 moves three.fwp from 2 to 1.
    const ExportFileInfo moved = batch.GetFileInfo(1);
    EXPECT_EQ(moved.path, "/a/three.fwp");
    EXPECT_TRUE(moved.marked);
    EXPECT_EQ(moved.length, 300);
    EXPECT_EQ(moved.outputPath, "/out/three.mp4");
    EXPECT_EQ(moved.startTime, "10:00");
    EXPECT_EQ(moved.endTime, "10:01");
    EXPECT_FALSE(batch.GetFileInfo(0).marked);

    // Indexes outside the list give an empty record and change nothing.
    batch.SetDuration(-1, 5);
    // Two files remain, so index 2 is just past the end.
    batch.SetOutputPath(2, "/out/nowhere.mp4");
    EXPECT_TRUE(batch.GetFileInfo(2).path.empty());
    EXPECT_TRUE(batch.GetFileInfo(-1).path.empty());
    EXPECT_EQ(batch.GetFileInfo(0).length, 0);
}
