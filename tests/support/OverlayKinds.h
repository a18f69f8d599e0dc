#pragma once
// One object of every overlay kind, for tests that must cover each kind.
#include <memory>
#include <vector>

#include "model/OverlayObjectA.h"
#include "model/OverlayObjectB.h"
#include "model/OverlayObjectC.h"
#include "model/OverlayObjectD.h"
#include "model/OverlayObjectE.h"
#include "model/OverlayObjectF.h"
#include "model/OverlayObjectG.h"
#include "model/OverlayObjectH.h"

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
