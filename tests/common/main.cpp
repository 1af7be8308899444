#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/Log.h"

// Mesa's drivers stay loaded, so that the leak checker can still read their allocations' call stacks.
extern "C" int dlclose(void*) {
    return 0;
}

int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("ALSOFT_DRIVERS", "null", 0);
    setenv("LP_NUM_THREADS", "2", 0);
    qv::Log::SetLevel(std::getenv("QUORVEX_VERBOSE") ? qv::LogLevel::Debug : qv::LogLevel::Warning);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
