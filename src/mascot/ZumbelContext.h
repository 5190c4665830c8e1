#pragma once

#include "platform/ClipLoader.h"
#include "platform/EventLoop.h"
#include "platform/Random.h"
#include "platform/Runtime.h"

namespace mascot {

// The runtime services a mascot figure uses: its timers, its randomness and the clip loader for its
// part clips. Built from the app's runtime bundle, or by hand in tests.
struct ZumbelContext {
    platform::EventLoop& loop;
    platform::Random& random;
    platform::ClipLoader& loader;

    static ZumbelContext from(const platform::Runtime& rt) { return {rt.loop, rt.random, rt.clipLoader}; }
};

} // namespace mascot
