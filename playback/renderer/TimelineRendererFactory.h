#pragma once
// Makes every new timeline model's renderer a TimelineRenderer. The program calls it
// once at start-up, before the first model is made.
void InstallTimelineRendererFactory();
