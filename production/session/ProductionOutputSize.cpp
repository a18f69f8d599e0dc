/*
 * Hands the settings' output format and the export job to ComputeOutputSize, which works out the
 * size.
 */
#include "production/session/ProductionOutputSize.h"

#include "document/output/OutputSize.h"
#include "document/settings/ProductionSettings.h"

void GetProductionOutputSize(const ProductionSettings& settings, const ExportJob* job, int* width, int* height)
{
    ComputeOutputSize(settings.output.format, job, width, height);
}
