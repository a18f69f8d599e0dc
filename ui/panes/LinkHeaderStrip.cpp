/*
 * Lays out one or two command links, each an icon with a text beside it, at fixed pixel offsets.
 * The second link is optional, and whether it exists also decides the strip's preferred height.
 */
#include "ui/panes/LinkHeaderStrip.h"

#include "ui/panes/FontTextElement.h"
#include "ui/panes/IconElement.h"
#include "ui/panes/core/DockIds.h"
#include "ui/toolkit/drawing/ToolbarIcon.h"

namespace {

constexpr int kHeaderEdge = 2;
const wxSize kHeaderIconSize(24, 24);
// Dialog units of the strip's height with one link and with two.
constexpr int kOneLinkHeight = 21;
constexpr int kTwoLinksHeight = 42;

} // namespace

LinkHeaderStrip::LinkHeaderStrip(wxWindow* parent, bool withSecondLink) : PanelContainer(parent)
{
    m_firstLink = AddLink(4 * kHeaderEdge, 3 * kHeaderEdge, "document-open", dockids::LinkOpenProject, dockids::LinkOpenProject);
    if (withSecondLink) {
        // One icon and a gap below the first link: y = 6 + 24 + 4 = 34.
        m_secondLink = AddLink(4 * kHeaderEdge, 3 * kHeaderEdge + kHeaderIconSize.y + 2 * kHeaderEdge, "media-record",
                               dockids::LinkRecordScreen, dockids::LinkRecordScreen);
    }
}

FontTextElement* LinkHeaderStrip::AddLink(int x, int y, const char* art, int command, int captionId)
{
    // Icon and text carry the same command, so either one starts it.
    AddElement(std::make_unique<IconElement>(*this, this, x, y, command, ToolbarIcon(art, kHeaderIconSize)));
    // The text is made at 0, 0 and moved afterwards, since centring needs its height: 16 high
    // beside an icon at y = 6, it goes to 6 + (24 - 16) / 2 = 10.
    auto* text = AddElement(std::make_unique<FontTextElement>(*this, this, 0, 0, captionId, command));
    // Beside the icon, centred on it.
    text->SetPosition(x + kHeaderIconSize.x + 4 * kHeaderEdge, y + (kHeaderIconSize.y - text->GetRect().height) / 2, true);
    return text;
}

int LinkHeaderStrip::GetPreferredHeight() const
{
    // Dialog units follow the parent's font, so the height grows with it.
    return GetParent()->ConvertDialogToPixels(wxSize(0, m_secondLink ? kTwoLinksHeight : kOneLinkHeight)).y;
}
