/*
 * Holds the state behind the dimensions dialog: the kind of choice, the preset's index and the
 * current, custom and opened sizes. Start fills it from the project's record and comes before the
 * other calls; selecting an entry sets kind and size together, while typing changes the size
 * alone. Leaving an edit then settles whether the kind still fits, and Confirm turns the state
 * into the values to store. The preset index is -1 unless the kind is Preset.
 */
#include "ui/dialogs/core/DimensionsChoice.h"

#include "document/DocumentIds.h"
#include "document/settings/ProjectDimensions.h"
#include "resources/StringTable.h"
#include "ui/dialogs/core/DialogIds.h"

namespace {

// Sizes at or above these suggest the first built-in preset to a project that never
// chose its dimensions; exactly the small size suggests the third.
constexpr uint32_t kLargeWidth = 640;
constexpr uint32_t kLargeHeight = 480;
constexpr FrameSize kSmallSize{400, 300};

bool IsSet(FrameSize size)
{
    return size.width > 0 && size.height > 0;
}

} // namespace

DimensionsChoice::DimensionsChoice(std::vector<DimensionsPreset> presets, FrameSize sourceSize, bool specialRecordings)
    : m_presets(std::move(presets)), m_sourceSize(sourceSize), m_specialRecordings(specialRecordings)
{
}

// Ignores case and returns the first match; -1 means no preset has the name, which callers must
// test before using it as an entry.
int DimensionsChoice::PresetNamed(const wxString& name) const
{
    for (size_t index = 0; index < m_presets.size(); ++index)
        if (m_presets[index].name.CmpNoCase(name) == 0)
            return static_cast<int>(index);
    return -1;
}

void DimensionsChoice::Start(const ProjectDimensions& dimensions)
{
    m_presetIndex = -1;
    // The two fixed names are tested before the presets, so they win over a preset of the same
    // name. A name that matches nothing becomes the custom size.
    if (dimensions.name == LoadResourceString(kStrCustomSize)) {
        m_kind = DimensionsKind::Custom;
    } else if (dimensions.name == LoadResourceString(IDS_DIMENSIONS_SOURCE_SIZE)) {
        m_kind = DimensionsKind::SourceSize;
    } else {
        m_presetIndex = PresetNamed(dimensions.name);
        m_kind = m_presetIndex >= 0 ? DimensionsKind::Preset : DimensionsKind::Custom;
    }
    // One missing side discards both: 800 x 0 opens with the source size, or with the default size
    // when there are no clips.
    m_size = {static_cast<int>(dimensions.width), static_cast<int>(dimensions.height)};
    if (dimensions.width == 0 || dimensions.height == 0)
        m_size = IsSet(m_sourceSize) ? m_sourceSize
                                     : FrameSize{static_cast<int>(ProjectDimensions::kDefaultWidth),
                                                 static_cast<int>(ProjectDimensions::kDefaultHeight)};
    // Set before any preset is suggested below, so the aspect stays that of the recorded size even
    // if the suggestion changes the current one.
    m_openedSize = m_size;
    m_customSize = m_size;
    if (dimensions.confirmed == 0 && dimensions.confirmedBefore == 0) {
        // One large side is enough: 640 x 300 suggests the first preset, 500 x 400 suggests none.
        // If the suggested preset is not in the list, the choice made above stands.
        int suggested = -1;
        if (static_cast<uint32_t>(m_size.width) >= kLargeWidth || static_cast<uint32_t>(m_size.height) >= kLargeHeight)
            suggested = PresetNamed(LoadResourceString(kStrBuiltInPreset1));
        else if (m_size == kSmallSize)
            suggested = PresetNamed(LoadResourceString(kStrBuiltInPreset3));
        if (suggested >= 0)
            SelectEntry(suggested);
    }
    m_keepAspect = false;
}

wxString DimensionsChoice::EntryName(int entry) const
{
    if (entry == CustomEntry())
        return LoadResourceString(kStrCustomSize);
    if (entry == SourceEntry())
        return LoadResourceString(IDS_DIMENSIONS_SOURCE_SIZE);
    return entry >= 0 && entry < CustomEntry() ? m_presets[static_cast<size_t>(entry)].name : wxString();
}

FrameSize DimensionsChoice::EntrySize(int entry) const
{
    if (entry == CustomEntry())
        return m_customSize;
    if (entry == SourceEntry())
        return m_sourceSize;
    return entry >= 0 && entry < CustomEntry() ? m_presets[static_cast<size_t>(entry)].size : FrameSize{};
}

int DimensionsChoice::SelectedEntry() const
{
    switch (m_kind) {
    case DimensionsKind::Preset: return m_presetIndex;
    case DimensionsKind::SourceSize: return SourceEntry();
    case DimensionsKind::Custom: break;
    }
    return CustomEntry();
}

void DimensionsChoice::SelectEntry(int entry)
{
    if (entry < 0 || entry >= EntryCount())
        return;
    m_presetIndex = -1;
    if (entry == CustomEntry()) {
        m_kind = DimensionsKind::Custom;
    } else if (entry == SourceEntry()) {
        m_kind = DimensionsKind::SourceSize;
    } else {
        m_kind = DimensionsKind::Preset;
        m_presetIndex = entry;
    }
    m_keepAspect = false;
    const FrameSize size = EntrySize(entry);
    // An entry without a size, such as the source entry when there are no clips, changes the kind
    // but leaves the current size.
    if (IsSet(size))
        m_size = size;
}

std::optional<double> DimensionsChoice::Aspect() const
{
    if (!IsSet(m_openedSize))
        return std::nullopt;
    return static_cast<double>(m_openedSize.width) / m_openedSize.height;
}

std::optional<int> DimensionsChoice::TypeWidth(int width)
{
    if (width < kSmallestSide)
        return std::nullopt;
    // The typed side is stored before the aspect is looked at; an empty result tells the caller
    // that the other side has not changed.
    m_size.width = width;
    const std::optional<double> aspect = Aspect();
    if (!m_keepAspect || !aspect)
        return std::nullopt;
    // Rounded to the nearest: opened at 400 x 300, a width of 641 gives 480.75 and so 481. The
    // result may fall below the smallest side, which Confirm refuses.
    m_size.height = static_cast<int>(width / *aspect + 0.5);
    return m_size.height;
}

std::optional<int> DimensionsChoice::TypeHeight(int height)
{
    if (height < kSmallestSide)
        return std::nullopt;
    m_size.height = height;
    const std::optional<double> aspect = Aspect();
    if (!m_keepAspect || !aspect)
        return std::nullopt;
    // The fraction is dropped here: opened at 400 x 300, a height of 305 gives 406.67 and so 406.
    m_size.width = static_cast<int>(height * *aspect);
    return m_size.width;
}

int DimensionsChoice::LeaveSide(int value, bool width)
{
    // A refusal returns before anything is stored, so size and kind stay as they were.
    if (value < kSmallestSide)
        return width ? IDS_DIMENSIONS_WIDTH_TOO_SMALL : IDS_DIMENSIONS_HEIGHT_TOO_SMALL;
    (width ? m_size.width : m_size.height) = value;
    if (m_kind != DimensionsKind::Custom) {
        // Only the side being left is compared. With an 800 x 600 preset, leaving the width at 810
        // makes the choice custom, leaving it at 800 keeps the preset.
        const FrameSize entry = EntrySize(SelectedEntry());
        if ((width ? entry.width : entry.height) != value) {
            m_kind = DimensionsKind::Custom;
            m_presetIndex = -1;
        }
    }
    // Remembered so that choosing the custom entry after a preset brings this size back.
    if (m_kind == DimensionsKind::Custom)
        m_customSize = m_size;
    return 0;
}

int DimensionsChoice::LeaveWidth(int width)
{
    return LeaveSide(width, true);
}

int DimensionsChoice::LeaveHeight(int height)
{
    return LeaveSide(height, false);
}

DimensionsChoice::Enabling DimensionsChoice::GetEnabling() const
{
    Enabling enabling;
    // One smaller side is enough: 1000 x 500 counts as smaller than 800 x 600. Without clips the
    // source is 0 x 0 and nothing is smaller.
    enabling.smaller = m_size.width < m_sourceSize.width || m_size.height < m_sourceSize.height;
    if (!enabling.smaller)
        return enabling;
    enabling.followActivity = m_specialRecordings;
    enabling.checkedRadio = m_specialRecordings ? IDC_DIMENSIONS_FOLLOW : IDC_DIMENSIONS_SCALE;
    return enabling;
}

std::optional<DimensionsChoice::Result> DimensionsChoice::Confirm(bool followChecked, int* refusal) const
{
    // The width is tested first, so its message is the one given when both sides are too small.
    const int refused = m_size.width < kSmallestSide    ? IDS_DIMENSIONS_WIDTH_TOO_SMALL
                        : m_size.height < kSmallestSide ? IDS_DIMENSIONS_HEIGHT_TOO_SMALL
                                                        : 0;
    if (refusal)
        *refusal = refused;
    if (refused != 0)
        return std::nullopt;
    Result result;
    result.name = EntryName(SelectedEntry());
    // The source size is stored as custom too.
    result.isCustom = m_kind != DimensionsKind::Preset;
    result.size = m_size;
    // Stays 0 when following is not on offer, even if the scaling radio is the checked one.
    if (GetEnabling().followActivity)
        result.resizeChoice = followChecked ? 1 : 2;
    return result;
}
