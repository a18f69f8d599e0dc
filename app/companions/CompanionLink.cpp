/*
 * Keeps the editor's path in the companion's profile section and derives the link's state from it:
 * a missing or empty entry means not linked, and a path other than this editor's means stale.
 */
#include "app/companions/CompanionLink.h"

#include "app/companions/CompanionPrograms.h"
#include "platform/profile/ProfileStore.h"

const wxString CompanionLink::kEditorEntry = wxT("EditorPath");

CompanionLink::CompanionLink(ProfileStore& profile, const CompanionPrograms& programs, const wxString& editorPath)
    : m_profile(profile), m_programs(programs), m_editorPath(editorPath)
{
}

bool CompanionLink::IsCompanionAvailable() const
{
    return m_programs.IsCompanionAvailable();
}

bool CompanionLink::IsCompanionIntegrated() const
{
    return !m_profile.GetString(CompanionPrograms::kSection, kEditorEntry, wxString()).empty();
}

bool CompanionLink::IsCompanionIntegrationStale() const
{
    const wxString linked = m_profile.GetString(CompanionPrograms::kSection, kEditorEntry, wxString());
    // Compared as plain text, so another spelling of the same file also counts as stale.
    return !linked.empty() && linked != m_editorPath;
}

bool CompanionLink::SetCompanionIntegration(bool on)
{
    if (on)
        return m_profile.WriteString(CompanionPrograms::kSection, kEditorEntry, m_editorPath);
    m_profile.DeleteEntry(CompanionPrograms::kSection, kEditorEntry);
    // Reads the entry back, so true means that no link is left, even if there was none before.
    return !IsCompanionIntegrated();
}
