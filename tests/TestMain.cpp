#include <gtest/gtest.h>

#include <cstdlib>

// Every test binary starts here: tests run headless (SDL's offscreen video, dummy audio) and read the
// generated art from the build's asset folder unless the caller chose otherwise.
int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    setenv("VORLIK_ASSET_DIR", VORLIK_TEST_ASSET_DIR, 0);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
