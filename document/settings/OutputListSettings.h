#pragma once
// The output list and production information options: the listing switches, the
// output sub-folder, the seven production information texts and the template name.
#include <array>
#include <cstdint>
#include <vector>

#include <wx/string.h>

#include "document/markup/MarkupDocument.h"
#include "document/preferences/PathList.h"
#include "document/settings/SettingsGroup.h"

class OutputListSettings : public SettingsGroup {
public:
    OutputListSettings();
    OutputListSettings(const OutputListSettings& other) : OutputListSettings() { CopyGroup(*this, other); }
    OutputListSettings& operator=(const OutputListSettings& other)
    {
        CopyGroup(*this, other);
        return *this;
    }

    void Serialize(SettingsArchive& archive) override { Visit(archive, nullptr); }
    // Lists every stored field once, in stored order; source is used in mode 1.
    void Visit(SettingsArchive& archive, const OutputListSettings* source);

    bool operator==(const OutputListSettings&) const = default;

    // Stored fields, in visiting order.
    int outputListOption1487 = 0;
    int outputInOwnFolder = 0;
    int ownFolderOption2 = 0;
    wxString ownFolderText;
    int ownFolderOption3 = 0;
    int ownFolderOption5 = 0;
    int ownFolderOption6 = 0;
    wxString startChapterName;
    int outputSubFolder = 0;
    int chapterOption1521 = 0;
    int dialog1989LastFlag = 0;
    wxString infoText1;
    wxString infoText2;
    wxString infoText3;
    wxString infoText4;
    wxString infoText6;
    wxString infoText5;
    wxString durationText;
    wxString addInName;
    int descriptionOption1463 = 0;
    int descriptionOption1464 = 0;
    int singlePage = 0;
    int companionConfirmed = 0; // row 23: one output per timeline item (the per-item names switch)
    int companionRequested = 0; // row 24: the player's table of contents
    int option25 = 0;
    int chapterOption1522 = 0;
    wxString templateName;
    // The production information dialog's duration form (-1: none chosen) and the
    // description options dialog's list row.
    int durationTextMode = 0;
    int infoCombo1462 = 0;
};
