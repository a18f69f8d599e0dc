#pragma once
// The back ends a production session hands its rendered files to, one per kind of
// output. The session asks for each back end's task routine when it builds its task
// list; the routine runs on the batch thread and the session ends its entry after it
// returns, whatever it returned. Tests pass fakes; the command line passes the back
// ends this program has (StreamedBackEnds).
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <wx/string.h>

class ProductionSettings;
class ProgressTaskList;

enum class BackEndKind {
    EncoderLibrary, // type 3
    FrameExport,    // type 5
    Recompress,     // type 6
    Movie,          // types 7 and 12
    ExtraMpeg4,     // the extra MPEG-4 output
    PlayerStream,   // types 8, 9 and 14, with the package-stream flag
};

struct BackEndFiles {
    BackEndFiles() = default;
    BackEndFiles(std::vector<wxString> sourceList, std::vector<wxString> targetList, std::string descriptionText = {})
        : sources(std::move(sourceList)), targets(std::move(targetList)), description(std::move(descriptionText))
    {
    }
    std::vector<wxString> sources;
    std::vector<wxString> targets;
    std::string description; // the production's description (player outputs), UTF-8
};

class ProductionBackEnds {
public:
    using Routine = std::function<unsigned()>;
    virtual ~ProductionBackEnds() = default;
    // The routine of kind's entry; 0 from it means success. settings is the record
    // the entry runs with (valid while the entry runs); list is the run's task list.
    virtual Routine MakeRoutine(BackEndKind kind, const BackEndFiles& files, const ProductionSettings* settings,
                                ProgressTaskList& list) = 0;
};
