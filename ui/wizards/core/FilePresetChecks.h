#pragma once
// The file-list wizard's check of the presets before the batch: every file's preset
// must still exist; a preset that makes sound alone, or an extra sound file, needs
// files that carry sound; a movie or an MPEG-4 file needs the movie writer; a preset
// that shows a picture needs its picture file. The
// problems come as messages in the order the user is told: a notice stops the wizard
// on its page, a question stops it when the user answers No.
#include <functional>
#include <optional>
#include <vector>

#include <wx/string.h>

class ProductionSettings;

// A file of the list and the preset it would be produced with.
struct PresetCheckFile {
    wxString path;
    wxString presetName;
    const ProductionSettings* preset = nullptr; // null: no preset of that name is left
    bool marked = false;                        // left out by the file check: not looked at
};

struct PresetCheckMessage {
    wxString text;
    bool question = false; // Yes goes on; a notice always stops
    bool operator==(const PresetCheckMessage&) const = default;
};

struct PresetCheckServices {
    // Whether a file carries sound; none when it cannot be read.
    std::function<std::optional<bool>(const wxString& path)> hasSound;
    std::function<bool(const wxString& path)> fileExists;
    // Why movies cannot be written now; none when they can.
    std::function<std::optional<wxString>()> movieWriterProblem;
};

// The messages for the files; perFile tells the per-file list from one preset for all
// (whose missing picture is asked about with the preset's name and the picture's path).
std::vector<PresetCheckMessage> CheckFilePresets(const std::vector<PresetCheckFile>& files, bool perFile,
                                                 const PresetCheckServices& services);
