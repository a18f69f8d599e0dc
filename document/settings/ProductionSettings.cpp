/*
 * Copies, stores and loads a whole production record by passing the work on to its groups.
 * Serialize sends the version and the groups through one archive, with the companion groups in a
 * section of their own. The profile route skips the version and opens one archive per section,
 * named after sectionName. The dimensions take part in neither route; SetOutputSize writes their
 * size to the profile itself and keeps the output group in step with it.
 */
#include "document/settings/ProductionSettings.h"

#include "document/settings/SettingsArchive.h"

// The default constructor reads kSettingsSection, so a record must be created after these strings
// are initialised, which the language does not promise for static objects in other source files.
const wxString ProductionSettings::kSettingsSection = "Settings";
const wxString ProductionSettings::kCompanionSection = "Companion";
const wxString ProductionSettings::kCurrentVersion = "1.0";

ProductionSettings::ProductionSettings() : sectionName(kSettingsSection)
{
}

ProductionSettings ProductionSettings::CopyConstruct(const ProductionSettings* source)
{
    ProductionSettings settings{EmptySection{}};
    if (source)
        settings = *source;
    return settings;
}

ProductionSettings::ProductionSettings(const ProductionSettings& other) : ProductionSettings(EmptySection{})
{
    *this = other;
}

// Written out by hand, so a new group needs a line here as well as in Serialize and
// SerializeProfileGroups. The target keeps its own version until its next Serialize.
ProductionSettings& ProductionSettings::operator=(const ProductionSettings& other)
{
    if (this == &other)
        return *this;
    sectionName = other.sectionName;
    general = other.general;
    output = other.output;
    companion = other.companion;
    playerPage = other.playerPage;
    quickTime = other.quickTime;
    flagSet = other.flagSet;
    encoderDll = other.encoderDll;
    screenCodec = other.screenCodec;
    smallOptions = other.smallOptions;
    package = other.package;
    sectionE8 = other.sectionE8;
    outputList = other.outputList;
    tailOptions = other.tailOptions;
    optionsA = other.optionsA;
    dimensions = other.dimensions;
    return *this;
}

void ProductionSettings::Serialize(SettingsArchive& archive, const ProductionSettings* source)
{
    // Writing stamps the current version, whatever version the record was read with.
    if (archive.IsWriting())
        version = kCurrentVersion;
    archive.VisitString("Version", version, kCurrentVersion, source ? &source->version : nullptr);
    // Must follow the version's visit, which may have just read it, and come before the groups, so
    // that the archive knows the version while they are visited.
    archive.SetVersion(version);

    // The order is the order of the values in a document; it never changes.
    auto from = [source](auto member) { return source ? &(source->*member) : nullptr; };
    // The from helper gives the address of the same group in source, or null without a source.
    general.Visit(archive, from(&ProductionSettings::general));
    output.Visit(archive, from(&ProductionSettings::output));
    playerPage.Visit(archive, from(&ProductionSettings::playerPage));
    quickTime.Visit(archive, from(&ProductionSettings::quickTime));
    flagSet.Visit(archive, from(&ProductionSettings::flagSet));
    encoderDll.Visit(archive, from(&ProductionSettings::encoderDll));
    screenCodec.Visit(archive, from(&ProductionSettings::screenCodec));
    smallOptions.Visit(archive, from(&ProductionSettings::smallOptions));
    package.Visit(archive, from(&ProductionSettings::package));
    sectionE8.Visit(archive, from(&ProductionSettings::sectionE8));
    outputList.Visit(archive, from(&ProductionSettings::outputList));
    tailOptions.Visit(archive, from(&ProductionSettings::tailOptions));
    optionsA.Visit(archive, from(&ProductionSettings::optionsA));

    const CompanionOutputSettings* companionSource = source ? &source->companion : nullptr;
    auto fromCompanion = [companionSource](auto member) {
        return companionSource ? &(companionSource->*member) : nullptr;
    };
    // The companion groups have the same types as main groups and so the same field names; the
    // section keeps the two sets apart. There is no companion general, flagSet, outputList or
    // tailOptions.
    archive.BeginSection(kCompanionSection);
    companion.output.Visit(archive, fromCompanion(&CompanionOutputSettings::output));
    companion.playerPage.Visit(archive, fromCompanion(&CompanionOutputSettings::playerPage));
    companion.quickTime.Visit(archive, fromCompanion(&CompanionOutputSettings::quickTime));
    companion.encoderDll.Visit(archive, fromCompanion(&CompanionOutputSettings::encoderDll));
    companion.screenCodec.Visit(archive, fromCompanion(&CompanionOutputSettings::screenCodec));
    companion.smallOptions.Visit(archive, fromCompanion(&CompanionOutputSettings::smallOptions));
    companion.package.Visit(archive, fromCompanion(&CompanionOutputSettings::package));
    companion.sectionE8.Visit(archive, fromCompanion(&CompanionOutputSettings::sectionE8));
    companion.optionsA.Visit(archive, fromCompanion(&CompanionOutputSettings::optionsA));
    archive.EndSection(kCompanionSection);
}

namespace {

// Every group through one archive of the mode for each profile section: the record's
// section, then the companion groups' section inside it. Reading takes each section
// from the profile once, for all of its groups.
void SerializeProfileGroups(ProductionSettings& settings, ArchiveMode mode)
{
    // sectionName decides where the values are read or written, so it must be set before loading
    // or saving.
    SettingsArchive archive(mode, settings.sectionName);
    for (SettingsGroup* group : std::initializer_list<SettingsGroup*>{
             &settings.general, &settings.output, &settings.playerPage, &settings.quickTime, &settings.flagSet,
             &settings.encoderDll, &settings.screenCodec, &settings.smallOptions, &settings.package,
             &settings.sectionE8, &settings.outputList, &settings.tailOptions, &settings.optionsA})
        group->Serialize(archive);
    // With the default section name this is "Settings/Companion".
    SettingsArchive companionArchive(mode, settings.sectionName + "/" + ProductionSettings::kCompanionSection);
    CompanionOutputSettings& companion = settings.companion;
    for (SettingsGroup* group : std::initializer_list<SettingsGroup*>{
             &companion.output, &companion.playerPage, &companion.quickTime, &companion.encoderDll,
             &companion.screenCodec, &companion.smallOptions, &companion.package, &companion.sectionE8,
             &companion.optionsA})
        group->Serialize(companionArchive);
}

} // namespace

void ProductionSettings::LoadAllFromProfile()
{
    SerializeProfileGroups(*this, ArchiveMode::ReadProfile);
}

// Not const, because writing runs the same Serialize calls as reading.
void ProductionSettings::SaveAllToProfile()
{
    SerializeProfileGroups(*this, ArchiveMode::WriteProfile);
}

void ProductionSettings::SetOptionFlag(uint32_t mask, bool on)
{
    // The bits are changed as unsigned, so a mask may include the top bit. Clearing mask 0x4 in
    // 0x5 leaves 0x1.
    uint32_t word = static_cast<uint32_t>(general.optionWord);
    word = on ? word | mask : word & ~mask;
    general.optionWord = static_cast<int>(word);
}

bool ProductionSettings::SetOutputSize(uint32_t width, uint32_t height)
{
    // One zero replaces both sides: 1920 x 0 becomes 800 x 600. This has to happen before
    // SetCurrentSize, which keeps a zero in its own fields.
    if (width == 0 || height == 0) {
        width = ProjectDimensions::kDefaultWidth;
        height = ProjectDimensions::kDefaultHeight;
    }
    const bool written = dimensions.SetCurrentSize(width, height, sectionName);
    // The output group takes the size even when the profile write failed; the caller learns of
    // that from the result.
    output.format.currentWidth = static_cast<int>(width);
    output.format.currentHeight = static_cast<int>(height);
    return written;
}

// Brings the output group and the profile in line with the dimensions. If they are still 0 x 0,
// they become 800 x 600 themselves.
bool ProductionSettings::ApplyStoredSize()
{
    return SetOutputSize(dimensions.width, dimensions.height);
}
