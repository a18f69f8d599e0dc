/*
 * Keeps the analysis choices in the profile and combines them with the production's dimensions
 * into the analyzer's settings. The shortest keyframe is stored in whole milliseconds but held in
 * model units, so Load multiplies and Save divides by the same factor.
 */
#include "app/media/AnalysisPreferences.h"

#include "document/settings/ProductionSettings.h"
#include "model/TimeValues.h"
#include "platform/profile/ProfileStore.h"

namespace {

const wxString kSection = wxT("Analysis");

} // namespace

AnalysisPreferences AnalysisPreferences::Load(const ProfileStore& profile)
{
    // A default-constructed object supplies the fallback for each missing key, which keeps the
    // defaults in one place.
    const AnalysisPreferences defaults;
    AnalysisPreferences loaded;
    loaded.automatic = profile.GetInt(kSection, wxT("automatic"), defaults.automatic) != 0;
    loaded.mode = profile.GetInt(kSection, wxT("mode"), defaults.mode);
    const int minimumMs = profile.GetInt(kSection, wxT("minimumKeyframeMs"),
                                         static_cast<int>(defaults.minimumKeyframeDuration / UnitsPerMillisecond));
    // A stored duration of zero or less is replaced by the default.
    loaded.minimumKeyframeDuration = minimumMs > 0 ? minimumMs * UnitsPerMillisecond : defaults.minimumKeyframeDuration;
    loaded.keepOutputSize = profile.GetInt(kSection, wxT("keepOutputSize"), defaults.keepOutputSize) != 0;
    return loaded;
}

void AnalysisPreferences::Save(ProfileStore& profile) const
{
    profile.WriteInt(kSection, wxT("automatic"), automatic);
    profile.WriteInt(kSection, wxT("mode"), mode);
    profile.WriteInt(kSection, wxT("minimumKeyframeMs"), static_cast<int>(minimumKeyframeDuration / UnitsPerMillisecond));
    profile.WriteInt(kSection, wxT("keepOutputSize"), keepOutputSize);
}

AnalysisSettings AnalysisPreferences::ForAnalyzer(const ProductionSettings& settings) const
{
    const ProjectDimensions& size = settings.dimensions;
    // Width and height fall back together: 1280 by 0 gives the default pair, not a mix of both.
    const bool sized = size.width > 0 && size.height > 0;
    return {static_cast<int>(sized ? size.width : ProjectDimensions::kDefaultWidth),
            static_cast<int>(sized ? size.height : ProjectDimensions::kDefaultHeight), minimumKeyframeDuration,
            keepOutputSize};
}
