#pragma once
// The companion program's link to the editor: the path of the editor that the companion
// hands its recordings to, kept in the companion's profile section where the companion
// reads it. A link naming another editor (moved, or another installation) is stale.
#include <wx/string.h>

#include "ui/dialogs/CompanionIntegration.h"

class CompanionPrograms;
class ProfileStore;

class CompanionLink : public CompanionIntegration {
public:
    static const wxString kEditorEntry;

    // editorPath: the running editor's executable.
    CompanionLink(ProfileStore& profile, const CompanionPrograms& programs, const wxString& editorPath);

    bool IsCompanionAvailable() const override;
    bool IsCompanionIntegrated() const override;
    bool IsCompanionIntegrationStale() const override;
    bool SetCompanionIntegration(bool on) override;

private:
    ProfileStore& m_profile;
    const CompanionPrograms& m_programs;
    wxString m_editorPath;
};
