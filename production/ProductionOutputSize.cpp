#include "production/ProductionOutputSize.h"

#include "document/OutputSize.h"
#include "document/ProductionSettings.h"

void GetProductionOutputSize(const ProductionSettings& settings, const ExportJob* job, int* width, int* height)
{
    ComputeOutputSize(settings.output.format, job, width, height);
}
