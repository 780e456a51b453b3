#include <gtest/gtest.h>

#include "engine/core/Log.h"

// Tests compare log lines through captures; printing them only clutters the report.
int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    engine::Log::SetPrintLevel(engine::LogLevel::Error);
    return RUN_ALL_TESTS();
}
