#pragma once
// Makes every new timeline model's renderer a TimelineRenderer that reads the given
// output settings, so that a project loaded without a window keeps its caption
// settings for the production. settings must outlive every model made meanwhile.
#include "playback/renderer/RendererOutputSettings.h"

void InstallProductionRendererFactory(RendererOutputSettings* settings);
