#pragma once
// String-table ids of the main window's texts that more than one of its files shows.

inline constexpr int kStringUntitled = 215;          // the title of a project never saved
inline constexpr int kStringProducing = 499;         // the progress text of a production
inline constexpr int kStringProductionTitle = 500;   // and its window's title
inline constexpr int kStringPackageFilter = 27184;   // the file dialogs' filter for packages
inline constexpr int kStringFileNotThere = 1176;      // a project or media file that is not there
inline constexpr int kStringPathTooLong = 27000;     // a path longer than the program takes
