/*
 * Builds the hotkey records from a fixed table of rows and carries their words between the
 * settings, the records and the accelerator entries. Each row ties a command to its default key,
 * its string ids and the settings field that stores its word. BuildDefaults has to run first,
 * since the other methods work on the records it makes. An edit goes through Apply, which updates
 * record and settings together; ApplyToAccelerators then rewrites the entries from the records.
 */
#include "document/preferences/HotkeyTable.h"

#include <array>
#include <stdexcept>

#include "document/DocumentIds.h"
#include "document/settings/ProductionSettings.h"
#include "resources/StringTable.h"

namespace {

struct HotkeyRow {
    int commandId;
    uint32_t defaultKey;
    int nameId;
    int descriptionId;
    // A pointer to member lets the same row serve for reading the field in BuildDefaults and for
    // writing it in Apply.
    uint32_t GeneralSettings::*field;
};

// Row order becomes record order, and with it the index that Apply and GetAt take.
const std::array<HotkeyRow, 7> kHotkeyRows = {{
    {HotkeyTable::kCommandCut, 'C', 1562, 1567, &GeneralSettings::hotkey815A},
    {HotkeyTable::kCommandZoom, 'Z', 1563, 1568, &GeneralSettings::hotkey8159},
    {HotkeyTable::kCommandAnnotation, 'A', 1564, 1569, &GeneralSettings::hotkey815C},
    {HotkeyTable::kCommandTrim, 'T', 1565, 1570, &GeneralSettings::hotkey815B},
    {HotkeyTable::kCommandMarker, 'M', kStrHotkeyNameMarker, 1571, &GeneralSettings::hotkey809B},
    {HotkeyTable::kCommandSplit, 'S', 1566, 1572, &GeneralSettings::hotkey800E},
    {HotkeyTable::kCommandExport, 'E', kStrHotkeyNameExport, 1573, &GeneralSettings::hotkey8011},
}};

const HotkeyRow* RowOf(int commandId)
{
    for (const HotkeyRow& row : kHotkeyRows)
        if (row.commandId == commandId)
            return &row;
    return nullptr;
}

} // namespace

void HotkeyTable::BuildDefaults(const ProductionSettings& settings)
{
    for (const HotkeyRow& row : kHotkeyRows)
        m_records.push_back(std::make_unique<HotkeyRecord>(row.commandId, settings.general.*row.field, row.defaultKey,
                                                           LoadResourceString(row.nameId),
                                                           LoadResourceString(row.descriptionId)));
}

HotkeyRecord* HotkeyTable::Find(int commandId) const
{
    for (const auto& record : m_records)
        if (record->GetCommandId() == commandId)
            return record.get();
    return nullptr;
}

void HotkeyTable::Apply(ProductionSettings& settings, int index, HotkeyRecord record)
{
    if (index < 0 || index >= GetCount())
        throw std::invalid_argument("hotkey index outside the table");
    HotkeyRecord& target = *m_records[index];
    // Only the word is taken from the edited copy; the target's own command picks the settings
    // field, whatever command the copy carries.
    target.SetWord(record.GetWord());
    if (const HotkeyRow* row = RowOf(target.GetCommandId()))
        settings.general.*row->field = record.GetWord();
}

void HotkeyTable::ApplyToAccelerators(std::vector<AcceleratorEntry>& entries) const
{
    for (AcceleratorEntry& entry : entries) {
        HotkeyRecord* record = Find(entry.commandId);
        if (!record)
            continue;
        // A word of 0 is valid, so a hotkey that was taken away is not replaced by its default;
        // its entry gets key 0.
        if (!record->IsValid())
            record->SetWord(record->GetDefaultWord());
        record->ToAccel(&entry.flags, &entry.key);
    }
}
