#pragma once
// The output frame size of a production by its size mode, for code that also sees the
// renderer's own frame-size type (which shares the output size header's name).
class ExportJob;
class ProductionSettings;

void GetProductionOutputSize(const ProductionSettings& settings, const ExportJob* job, int* width, int* height);
