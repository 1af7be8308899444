/*
 * Checks that the clock rate is read as the highest "cpu MHz" value, cut to a whole number
 * (2399.998 gives 2399) and 0 when no such line holds a number, and that this machine yields
 * plausible facts.
 */
#include <gtest/gtest.h>

#include "platform/DeviceFacts.h"

namespace qv {
namespace {

TEST(DeviceFactsTest, TakesTheFastestCoreOfCpuinfo) {
    EXPECT_EQ(DeviceFacts::HighestMhz("processor\t: 0\ncpu MHz\t\t: 1200.000\n\nprocessor\t: 1\ncpu MHz\t\t: 2399.998\n"
                                      "model name\t: x\n"),
              2399);
    EXPECT_EQ(DeviceFacts::HighestMhz("processor\t: 0\nBogoMIPS\t: 50.00\n"), 0);
    EXPECT_EQ(DeviceFacts::HighestMhz("cpu MHz\t\t: fast\n"), 0);

    const DeviceFacts here = DeviceFacts::OfThisMachine();
    EXPECT_GE(here.processorCount, 1);
    EXPECT_GT(here.memoryMb, 100);
}

}  // namespace
}  // namespace qv
