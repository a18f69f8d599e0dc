/*
 * Edits the page's picture through a single PictureComboField, which does the browsing and
 * checking on its own copies. Confirm, run on OK, moves its text and recent list into the
 * settings.
 */
#include "ui/wizards/player/AppearanceDialog34020.h"

#include <wx/sizer.h>

#include "document/settings/ProductionSettings.h"
#include "resources/StringTable.h"
#include "ui/wizards/core/PlayerOptionsIds.h"

AppearanceDialog34020::AppearanceDialog34020(wxWindow* parent, ProductionSettings& settings)
    : DialogBase(parent, wxID_ANY, LoadResourceString(PlayerOptionsText::PagePictureLooks)), m_settings(settings)
{
    auto* grid = new wxFlexGridSizer(3, 6, 8);
    grid->AddGrowableCol(1);
    m_picture = std::make_unique<PictureComboField>(
        this, PlayerOptionsId::PagePicture, PlayerOptionsId::PagePictureBrowse,
        LoadResourceString(PlayerOptionsText::NoPicture), &settings.general.recentPictures1952,
        settings.output.picture1952);
    m_picture->AddRow(grid, LoadResourceString(PlayerOptionsText::PagePicture));
    ContentSizer()->Add(grid, 0, wxEXPAND);
    FinishLayout(wxOK | wxCANCEL);
    CloseOnOkWhen([this] { return Confirm(); });
}

bool AppearanceDialog34020::Confirm()
{
    // The field has already shown its hint and taken the focus when this fails, so nothing more is
    // reported here.
    if (!m_picture->Accepts())
        return false;
    m_settings.output.picture1952 = m_picture->Value();
    m_settings.general.recentPictures1952 = m_picture->Recent();
    return true;
}
