#pragma once
// String ids of project packages and of the media copy into the project folder.
enum PackageStringId : int {
    kStrPackageEntryWarning = 203,      // entry name, code, error text
    kStrPackageArchiveWarning = 204,    // archive name, code, error text
    kStrPackageHasNoManifest = 966,     // package path
    kStrInstallPackageObject = 970,     // key file name
    kStrCopyMediaTitle = 1394,
    kStrMoveMediaTitle = 1406,
    kStrCopyVerb = 1440,
    kStrMoveVerb = 1442,
    kStrCopyMediaFailed = 1443,         // list of files
    kStrMoveMediaFailed = 1444,         // list of files
    kStrCopyingFile = 1449,             // verb, file name
    kStrBuildingPackage = 33047,
    kStrPackageBuildFailed = 33049,     // code, error text
    kStrPackageEngineMissing = 33050,
    kStrOpeningPackage = 33054,
    kStrPackageExtractFailed = 33056,   // code, error text
    kStrPackageEngineMissingOpen = 33057,
    kStrPackageUnsafeNames = 314401,    // package path, names
    kStrPackageReplaceFiles = 314402,   // folder, names
    kStrPackageManifestUnwritable = 314403, // manifest path
    kStrPackageNotMoved = 314404,       // built package, destination
    kStrPackageFilesNotMoved = 314405,  // folder, names
    kStrPackageFolderUnusable = 314406, // folder
    kStrPackageObjectsLeftOut = 314407, // key files
    kStrPackageSizeUncountable = 314408, // package path
    kStrPackageNoSpace = 314409,        // package path, size needed, size free, folder
    kStrPackageGrowsALot = 314410,      // package path, package size, size unpacked (Yes/No)
    kStrPackageFolderRefused = 314430,  // folder
};
