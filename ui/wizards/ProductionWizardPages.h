#pragma once
// The pages of the production path, added to a wizard in the sheet's order. Pages
// that later come to the wizard (the start, goal, player, chapter, finish and
// destination pages) are added here in their places.
class ProductionWizard;

void AddProductionPages(ProductionWizard& wizard);
