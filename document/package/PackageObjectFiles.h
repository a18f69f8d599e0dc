#pragma once
// The file pairs of picture objects in project packages: the object's key file (its
// record file, which the object's key names) and the companion picture beside it.
// Saving collects each pair once; opening installs a pair into the object folder
// unless the object is installed already, after asking the user. UI thread.
#include <utility>
#include <vector>

#include <wx/string.h>

class TimelineModel;

// The extension of a key file's companion (the object's picture).
inline const wxString ObjectCompanionExtension = wxT("png");

struct ObjectFilePair {
    wxString keyPath;
    wxString companionPath;
};

// The pairs of the model's picture objects in the order of their items, each key once.
std::vector<ObjectFilePair> CollectObjectFilePairs(const TimelineModel& model);

// Installs the pairs (bare names of files in unpackFolder, checked by the caller) into
// objectFolder. A pair whose record already reads from objectFolder or from
// defaultMediaFolder is left alone; any other is installed only when the user says so,
// and files in objectFolder are replaced only after a second question. Returns the
// names that could not be installed.
std::vector<wxString> InstallObjectFiles(const std::vector<std::pair<wxString, wxString>>& pairs,
                                         const wxString& unpackFolder, const wxString& objectFolder,
                                         const wxString& defaultMediaFolder);
