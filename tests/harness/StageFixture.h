#pragma once

#include "harness/AppHarness.h"

#include <gtest/gtest.h>

namespace harness {

// A GoogleTest fixture with a logic-only harness (no renderer): stage, virtual clock and fakes.
class StageFixture : public ::testing::Test {
  protected:
    AppHarness h;
    platform::Stage& stage() { return h.stage(); }
    platform::EventLoop& loop() { return h.loop(); }
};

} // namespace harness
