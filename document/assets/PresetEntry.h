#pragma once
// A named, stored production settings record with a description and a picture,
// from which the user starts a production. Stored as one settings document.
#include <memory>
#include <optional>

#include <wx/string.h>

#include "document/assets/PictureImage.h"
#include "document/settings/ProductionSettings.h"

class SettingsArchive;

class PresetEntry {
public:
    // A copy of source, or default settings; either way with the default audio
    // formats of a new preset.
    explicit PresetEntry(const ProductionSettings* source = nullptr);

    // Visits the name, the description, the picture (PNG bytes) and the settings.
    void Serialize(SettingsArchive& archive);
    // Writes the entry to path (which becomes its file path); false when the file
    // cannot be written, the old file then being left as it was.
    bool Save(const wxString& path);
    // Reads the entry from path (which becomes its file path); the name is the file's
    // title. False when the file cannot be read: the entry then keeps default
    // settings and is marked damaged.
    bool Load(const wxString& path);

    ProductionSettings& Settings() { return *m_settings; }
    const ProductionSettings& Settings() const { return *m_settings; }
    const std::optional<PictureImage>& Picture() const { return m_picture; }
    void SetPicture(std::optional<PictureImage> picture) { m_picture = std::move(picture); }
    const wxString& GetName() const { return m_name; }
    void SetName(const wxString& name) { m_name = name; }
    const wxString& GetDescription() const { return m_description; }
    void SetDescription(const wxString& description) { m_description = description; }
    wxString GetFilePath() const { return m_filePath; }
    // Its file could not be read: saving it would replace the user's file by defaults.
    bool IsDamaged() const { return m_damaged; }

private:
    void VisitPicture(SettingsArchive& archive);

    std::unique_ptr<ProductionSettings> m_settings;
    std::optional<PictureImage> m_picture;
    wxString m_name;
    wxString m_description;
    wxString m_note; // not stored
    wxString m_filePath;
    bool m_damaged = false;
};
