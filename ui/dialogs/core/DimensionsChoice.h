#pragma once
// The choices of the project dimensions dialog without its window: a preset (each with
// its size), the custom size or the size of the source clips; typing with or without
// the aspect kept; the refusals; which resize controls may be used; and what OK stores.
#include <optional>
#include <vector>

#include <wx/string.h>

#include "platform/base/FrameSize.h"

class ProjectDimensions;

enum class DimensionsKind { Preset, SourceSize, Custom };

struct DimensionsPreset {
    wxString name;
    FrameSize size;
};

class DimensionsChoice {
public:
    static constexpr int kSmallestSide = 16;

    // presets in list order; sourceSize: the largest source clip (0 x 0 without clips);
    // specialRecordings: whether the project holds recordings whose activity a smaller
    // frame may follow.
    DimensionsChoice(std::vector<DimensionsPreset> presets, FrameSize sourceSize, bool specialRecordings);

    // Takes the record: the kind its name gives, its size (the source size, else the
    // default size, when it has none) and, while the dimensions were never confirmed,
    // the built-in preset a large or a 400 x 300 size suggests.
    void Start(const ProjectDimensions& dimensions);

    // The combo box's entries: the presets, then the custom size, then the source size.
    int EntryCount() const { return static_cast<int>(m_presets.size()) + 2; }
    int CustomEntry() const { return static_cast<int>(m_presets.size()); }
    int SourceEntry() const { return CustomEntry() + 1; }
    wxString EntryName(int entry) const;
    FrameSize EntrySize(int entry) const;
    int SelectedEntry() const;
    // Chooses an entry: its kind and size; the aspect is no longer kept.
    void SelectEntry(int entry);

    DimensionsKind Kind() const { return m_kind; }
    FrameSize Size() const { return m_size; }
    bool KeepsAspect() const { return m_keepAspect; }
    void SetKeepAspect(bool keep) { m_keepAspect = keep; }
    // The width over the height the dialog opened with; none for an unset size.
    std::optional<double> Aspect() const;

    // While a side is typed: nothing for 15 or less; the other side that follows when
    // the aspect is kept (the typed side is taken either way).
    std::optional<int> TypeWidth(int width);
    std::optional<int> TypeHeight(int height);
    // Leaving an edit: 0, or the string of the refusal for a side below 16. A preset or
    // the source size becomes the custom size when a side differs from its size.
    int LeaveWidth(int width);
    int LeaveHeight(int height);

    // Which of the resize controls may be used while the size is smaller than the
    // source clips, and which radio is checked then (0 none).
    struct Enabling {
        bool smaller = false;      // the note and the scaling radio
        bool followActivity = false; // the follow radio and its note
        int checkedRadio = 0;
    };
    Enabling GetEnabling() const;

    // What OK stores; nothing (with the string of the refusal) while a side is below 16.
    struct Result {
        wxString name;
        bool isCustom = true;
        FrameSize size;
        int resizeChoice = 0; // 1 follow the activity, 2 scale, 0 neither
    };
    std::optional<Result> Confirm(bool followChecked, int* refusal) const;

private:
    int PresetNamed(const wxString& name) const;
    int LeaveSide(int value, bool width);

    std::vector<DimensionsPreset> m_presets;
    FrameSize m_sourceSize;
    bool m_specialRecordings;
    DimensionsKind m_kind = DimensionsKind::Custom;
    int m_presetIndex = -1;
    FrameSize m_size;
    FrameSize m_customSize;
    FrameSize m_openedSize;
    bool m_keepAspect = false;
};
