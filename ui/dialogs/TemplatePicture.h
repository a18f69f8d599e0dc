#pragma once
// The small picture of a player template for its row in a list: the areas the
// template shows, each in its colour and lighter towards its middle, on a clear ground.
#include <wx/image.h>

#include "ui/dialogs/core/PlayerLayoutTemplate.h"

wxImage DrawTemplatePicture(const PlayerLayoutTemplate& layoutTemplate, int width, int height);
