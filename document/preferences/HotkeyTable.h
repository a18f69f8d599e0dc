#pragma once
// The main window's seven user-definable hotkeys, built from the production
// settings, which keep the current words between runs.
#include <memory>
#include <vector>

#include "document/preferences/HotkeyRecord.h"

class ProductionSettings;

// One entry of an accelerator table.
struct AcceleratorEntry {
    int flags = 0;
    int key = 0;
    int commandId = 0;
};

class HotkeyTable {
public:
    // The commands with hotkeys, in table order.
    static constexpr int kCommandCut = 0x815A;
    static constexpr int kCommandZoom = 0x8159;
    static constexpr int kCommandAnnotation = 0x815C;
    static constexpr int kCommandTrim = 0x815B;
    static constexpr int kCommandMarker = 0x809B;
    static constexpr int kCommandSplit = 0x800E;
    static constexpr int kCommandExport = 0x8011;

    // Appends the seven records with their current words from settings. Called
    // once, on an empty table.
    void BuildDefaults(const ProductionSettings& settings);
    // The first record of commandId, or null.
    HotkeyRecord* Find(int commandId) const;
    // Stores an edited record's word in the record at index and in the settings
    // field of its command. std::invalid_argument for an index outside the table.
    void Apply(ProductionSettings& settings, int index, HotkeyRecord record);
    // Gives every entry whose command has a record that record's accelerator,
    // first putting a record that is not valid back to its default word.
    void ApplyToAccelerators(std::vector<AcceleratorEntry>& entries) const;

    int GetCount() const { return static_cast<int>(m_records.size()); }
    HotkeyRecord& GetAt(int index) const { return *m_records.at(index); }

private:
    std::vector<std::unique_ptr<HotkeyRecord>> m_records;
};
