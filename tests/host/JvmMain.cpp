/*
 * Runs the tests inside one JVM, started before the first and stopped after the last.
 */
#include <gtest/gtest.h>

#include "tests/host/JvmEnvironment.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::AddGlobalTestEnvironment(new JvmEnvironment(HOST_TEST_CLASS_PATH));
  return RUN_ALL_TESTS();
}
