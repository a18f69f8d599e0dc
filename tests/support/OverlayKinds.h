/*
 * Builds a list with one default-constructed object of each class from OverlayObjectA to
 * OverlayObjectH, held through their base class.
 */
#pragma once
// One object of every overlay kind, for tests that must cover each kind.
#include <memory>
#include <vector>

#include "model/overlays/OverlayObjectA.h"
#include "model/overlays/OverlayObjectB.h"
#include "model/overlays/OverlayObjectC.h"
#include "model/overlays/OverlayObjectD.h"
#include "model/overlays/OverlayObjectE.h"
#include "model/overlays/OverlayObjectF.h"
#include "model/overlays/OverlayObjectG.h"
#include "model/overlays/OverlayObjectH.h"

// Each call makes new objects that the caller owns, so a test may change them freely. A new kind
// must be added here by hand, or tests looping over the list will pass without covering it.
inline std::vector<std::unique_ptr<OverlayObject>> OneOfEveryOverlayKind()
{
    std::vector<std::unique_ptr<OverlayObject>> kinds;
    kinds.push_back(std::make_unique<OverlayObjectA>());
    kinds.push_back(std::make_unique<OverlayObjectB>());
    kinds.push_back(std::make_unique<OverlayObjectC>());
    kinds.push_back(std::make_unique<OverlayObjectD>());
    kinds.push_back(std::make_unique<OverlayObjectE>());
    kinds.push_back(std::make_unique<OverlayObjectF>());
    kinds.push_back(std::make_unique<OverlayObjectG>());
    kinds.push_back(std::make_unique<OverlayObjectH>());
    return kinds;
}
