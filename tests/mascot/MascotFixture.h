#pragma once

#include "harness/QueueRandom.h"
#include "mascot/PartNumber.h"
#include "mascot/QW_Zumbel.h"
#include "platform/AssetLibrary.h"
#include "platform/ClipLoader.h"
#include "platform/Container.h"
#include "platform/EventLoop.h"
#include "platform/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

using harness::pickOf;

// A figure world on the virtual clock: loop, scripted randomness, the generated assets (or a folder of
// the test's own) and a root container standing in for the stage.
class MascotWorld {
  public:
    explicit MascotWorld(std::string assetDir = platform::AssetLibrary::defaultAssetDir())
        : loop(platform::EventLoop::TimeMode::Virtual), assets(std::move(assetDir)), loader(loop, assets) {}

    std::unique_ptr<mascot::QW_Zumbel> make(const std::string& list) {
        return std::make_unique<mascot::QW_Zumbel>(mascot::ZumbelContext{loop, random, loader}, list);
    }
    // Makes a figure inside the root and runs the clock until it is ready (or a minute passes).
    mascot::QW_Zumbel& ready(const std::string& list = mascot::QW_Zumbel::kComputerList) {
        auto& z = root.addChild(make(list));
        runUntilReady(z);
        return z;
    }
    void runUntilReady(mascot::QW_Zumbel& z, double limitMs = 200000) {
        const double end = loop.now() + limitMs;
        while (z.Mode == mascot::FigureMode::Loading && loop.now() < end)
            loop.advance(50);
    }

    platform::EventLoop loop;
    harness::QueueRandom random;
    platform::AssetLibrary assets;
    platform::ClipLoader loader;
    platform::Container root;
};

using mascot::part::kCap;
using mascot::part::kEyebrows;
using mascot::part::kEyelids;
using mascot::part::kEyes;
using mascot::part::kGlasses;
using mascot::part::kHand;
using mascot::part::kHead;
using mascot::part::kMouth;
using mascot::part::kWhiskers;

inline bool oneOf(int v, const std::vector<int>& set) {
    return std::find(set.begin(), set.end(), v) != set.end();
}
