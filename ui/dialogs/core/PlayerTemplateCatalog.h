#pragma once
// The player templates installed with the program: one description file each
// (*.fwlayout) in the layouts folder of the player templates, read in name order.
// The templates a project or a production goal cannot use are left out, and the
// template to start with is chosen from the settings.
#include <vector>

#include <wx/string.h>

#include "ui/dialogs/core/PlayerLayoutTemplate.h"

class ProductionSettings;

inline constexpr const char* kPlayerLayoutExtension = "fwlayout";

// The layouts folder of the installed player templates.
wxString PlayerLayoutFolder();

// The template a description holds; false for a text that is no template description.
bool ReadPlayerTemplate(const std::string& description, PlayerLayoutTemplate& layoutTemplate);

// Every readable template of folder, in name order. A template that shows the second
// video on its companion page is left out when the project has no second video.
std::vector<PlayerLayoutTemplate> LoadPlayerTemplates(const wxString& folder, bool projectHasSecondVideo);

// Whether the template is offered for the production goal: a player without controls
// only on the output type road, a template with its own page only there or for the
// packaged player's goal.
bool PlayerTemplateOffered(const PlayerLayoutTemplate& layoutTemplate, const ProductionSettings& settings);

// The row to start with: the template whose id the settings keep, else the last one
// (a plain player), or, while the player shows chapters or annotations, the first
// with a chapter list when the project has chapters and the first without one when
// it has none; -1 for an empty list.
int ChoosePlayerTemplate(const std::vector<PlayerLayoutTemplate>& offered, int keptId,
                         const ProductionSettings& settings, bool projectHasChapters);
