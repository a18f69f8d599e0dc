/*
 * Looks beside a source file for a fixed table of possible companions and returns the ones present
 * on disk. Each entry becomes a full path in the source's folder, so the result keeps the table's
 * order and is empty when nothing matches.
 */
#include "ui/wizards/setup/SetupRelatedFiles.h"

#include <algorithm>

#include "document/output/FileNameText.h"
#include "platform/files/PathHelpers.h"

namespace {

// A candidate is either the output's title with a suffix or a fixed file name.
struct Candidate {
    bool titled;
    const char* text;
};

constexpr Candidate kCandidates[] = {
    {true, "-config.xml"},    {true, "-controls.html"}, {true, "-poster.png"},   {true, "-thumb.png"},
    {true, "-first-frame.png"}, {false, "play.png"},    {false, "pause.png"},    {false, "stop.png"},
    {false, "mute.png"},      {false, "volume.png"},    {false, "fullscreen.png"}, {false, "seek-bar.png"},
    {false, "seek-thumb.png"}, {false, "loading.gif"},  {false, "background.png"}, {false, "logo.png"},
    {false, "poster.jpg"},    {true, "-captions.vtt"},  {false, "player.js"},    {false, "player.css"},
    {false, "controls.js"},   {false, "captions.js"},   {false, "chapters.js"},  {false, "styles.css"},
    {true, "-chapters.xml"},  {true, "-skin.css"},
};

} // namespace

std::vector<wxString> FindSetupRelatedFiles(const wxString& source)
{
    wxString folder;
    wxString name;
    SplitFolderAndName(source, &folder, &name);
    const wxString title = StripFileExtension(name);
    std::vector<wxString> found;
    for (const Candidate& candidate : kCandidates) {
        // For a source named demo.ext, "-poster.png" is looked for as demo-poster.png, while
        // "logo.png" is looked for under that very name whatever the source is called. No
        // separator is added here, so the folder has to end with one.
        const wxString path = folder + (candidate.titled ? title : wxString()) + wxString::FromUTF8(candidate.text);
        if (FileExists(path))
            found.push_back(path);
    }
    return found;
}
