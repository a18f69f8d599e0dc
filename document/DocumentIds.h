#pragma once
// String ids of the project document and settings.
enum DocumentStringId : int {
    kStrFormatRecordTitle = 393,
    kStrFormatRecordName = 394,
    kStrWorkFolderUnusable = 591,
    kStrPlayerLayoutName = 881,
    kStrPlayerMediaFile = 882,
    kStrStartChapterName = 976,
    kStrProjectName = 3151,
    kStrPlayerPictureFile = 34040,
};
