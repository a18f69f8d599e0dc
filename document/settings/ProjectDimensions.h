#pragma once
// The project's frame size and gathering options, kept in the production settings
// and stored with the project.
#include <cstdint>

#include <wx/string.h>

class MarkupDocument;

class ProjectDimensions {
public:
    // The size used where a width or height of 0 asks for the default.
    static constexpr uint32_t kDefaultWidth = 800;
    static constexpr uint32_t kDefaultHeight = 600;

    ProjectDimensions();

    // Stores the size as the current one and writes it to the profile section
    // (the default size when either is 0); the result of the last write.
    bool SetCurrentSize(uint32_t newWidth, uint32_t newHeight, const wxString& section);
    // True when the size is beyond the maximum (compared as unsigned).
    bool ExceedsLimits() const;
    // The nine stored values, in the order the project file keeps them. Reading stops
    // at the first missing value (false); the values read before it stay.
    void WriteElement(MarkupDocument* out) const;
    bool ReadElement(const MarkupDocument& element);

    bool operator==(const ProjectDimensions&) const = default;

    // A preset's name, or the custom size's or the source size's name (the dimensions
    // dialog tells the three apart by it).
    wxString name;
    uint32_t width = 0;
    uint32_t height = 0;
    int32_t gatherMode = 0; // 1 copies media into the project folder, above 1 moves them
    int32_t isCustom = 1;   // 0 for a preset
    int32_t confirmed = 0;  // the user confirmed the dimensions once
    wxString projectFolder;
    int32_t presetIndex = -1;
    // How a frame smaller than the clips is filled: 1 following the recorded
    // activity, 2 scaling, 0 neither.
    int32_t mode = 0;
    int32_t maximumWidth = 1280;
    int32_t maximumHeight = 1024;
    int32_t confirmedBefore = 0; // counts as confirmed for the preset suggestion
};
