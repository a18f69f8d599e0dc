/*
 * Builds the sheet's context from members of the fixture, so that a test can set up its input
 * before opening the sheet and read the outcome from m_copy, the profile and the fake companion
 * afterwards. OpenSheet has to run before PageOf or ShowPage, as both go through m_sheet.
 */
#pragma once
// A preferences sheet over a copy of default settings, with a memory profile, the
// main window's default hotkeys and a companion program whose link the test steers.
#include <memory>

#include "document/settings/ProductionSettings.h"
#include "platform/profile/ProfileStore.h"
#include "tests/support/TempDir.h"
#include "tests/ui/toolkit/WxTestSupport.h"
#include "ui/dialogs/CompanionIntegration.h"
#include "ui/dialogs/PreferencesPage.h"
#include "ui/dialogs/PreferencesSheet.h"

class FakeCompanion : public CompanionIntegration {
public:
    bool IsCompanionAvailable() const override { return available; }
    bool IsCompanionIntegrated() const override { return integrated; }
    bool IsCompanionIntegrationStale() const override { return false; }
    // Counts the attempt before deciding on it, so refused calls show in calls too. Switching off
    // with removable false fails and leaves integrated as it was.
    bool SetCompanionIntegration(bool on) override
    {
        ++calls;
        if (!removable && !on)
            return false;
        integrated = on;
        return true;
    }
    bool available = true;
    bool integrated = false;
    bool removable = true;
    int calls = 0;
};

class PreferencesTest : public WxServicesTest {
protected:
    PreferencesTest()
    {
        m_settings.general.workFolder = wxString::FromUTF8(m_dir.Path().string()) + "/";
        m_hotkeys.BuildDefaults(m_settings);
        // Copied after the work folder is set, so the copy the sheet edits starts with the same
        // folder.
        m_copy = ProductionSettings::CopyConstruct(&m_settings);
    }
    ~PreferencesTest() override
    {
        if (m_sheet)
            m_sheet->Destroy();
    }

    // The pointers in the context refer to members of the fixture, so the fixture must outlive
    // their use. Commands other than kSaveCommand get an empty text.
    PreferencesContext Context()
    {
        PreferencesContext context;
        context.profile = m_profile.get();
        context.profileSection = "App";
        context.hotkeys = &m_hotkeys;
        context.accelerators = m_accelerators;
        context.commandText = [](int command) { return command == kSaveCommand ? wxString("Save project") : wxString(); };
        context.companion = &m_companion;
        context.programDataFolder = wxString::FromUTF8(m_dir.Path().string());
        return context;
    }
    // Overwrites m_sheet without destroying an earlier sheet; a test that opens a second one
    // destroys the first itself.
    PreferencesSheet& OpenSheet(int startPage = 0)
    {
        m_sheet = new PreferencesSheet(nullptr, &m_copy, Context(), startPage);
        m_sheet->Show();
        return *m_sheet;
    }
    // The cast is unchecked: Page has to be the class that belongs to kind, and the sheet must
    // have that page.
    template <typename Page>
    Page& PageOf(PreferencesSheet::Page kind)
    {
        return *static_cast<Page*>(m_sheet->FindPage(kind));
    }
    // Shows the page as a click on its tab does.
    void ShowPage(PreferencesSheet::Page kind)
    {
        wxNotebook* pages = m_sheet->Pages();
        // SetSelection sends the page change events, which ChangeSelection would not, so the page
        // being left gets to check and store its values.
        pages->SetSelection(static_cast<size_t>(pages->FindPage(m_sheet->FindPage(kind))));
    }

    // The texts of the questions asked since the first from questions.
    std::vector<wxString> AskedSince(size_t from) const
    {
        const std::vector<wxString> all = m_prompt.QuestionTexts();
        // A from past the end is cut to the size and gives an empty list.
        return {all.begin() + static_cast<std::ptrdiff_t>(std::min(from, all.size())), all.end()};
    }

    static constexpr int kSaveCommand = 0x100;
    TempDir m_dir;
    std::unique_ptr<ProfileStore> m_profile = CreateMemoryProfile();
    ProductionSettings m_settings;
    ProductionSettings m_copy;
    HotkeyTable m_hotkeys;
    std::vector<AcceleratorEntry> m_accelerators;
    FakeCompanion m_companion;
    PreferencesSheet* m_sheet = nullptr;
};
