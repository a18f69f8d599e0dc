#pragma once
// The band at the top of the command links: one or two large links, each an icon and a
// bold text that send the same command.
#include "ui/toolkit/panels/PanelContainer.h"

class FontTextElement;

class LinkHeaderStrip : public PanelContainer {
public:
    // withSecondLink: the second link (the screen recorder) is offered.
    LinkHeaderStrip(wxWindow* parent, bool withSecondLink);

    FontTextElement* GetFirstLink() const { return m_firstLink; }
    FontTextElement* GetSecondLink() const { return m_secondLink; }
    int GetPreferredHeight() const;

private:
    // An icon and its text for command, the icon's top left at (x, y); the text.
    FontTextElement* AddLink(int x, int y, const char* art, int command, int captionId);

    FontTextElement* m_firstLink;
    FontTextElement* m_secondLink = nullptr;
};
