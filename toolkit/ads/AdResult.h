#pragma once
#include <cstdint>
#include <functional>

namespace toolkit {

// How a shown ad ended. Stored as 0, 1, 2.
enum class AdResult : int32_t { Finished = 0, Skipped = 1, Failed = 2 };

// Told once, with the outcome, when an ad that was asked for is over.
using AdCallback = std::function<void(AdResult)>;

const char* AdResultName(AdResult result);

}  // namespace toolkit
