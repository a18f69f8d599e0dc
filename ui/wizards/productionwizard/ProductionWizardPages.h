#pragma once
// The pages of the production path, added to a wizard in the sheet's order. Pages
// that later come to the wizard (the start, goal, player, chapter, finish and
// destination pages) are added here in their places.
class ProductionWizard;

void AddProductionPages(ProductionWizard& wizard);
// The pages of each output type's own options, the options page and the pages of the
// MPEG-4 and sound-only outputs, which the preset wizard shares.
void AddOutputFormatPages(ProductionWizard& wizard);
// The pages of a wizard that changes the format options alone: each output type's
// own page, the player page and the output size page.
void AddFormatOptionPages(ProductionWizard& wizard);
