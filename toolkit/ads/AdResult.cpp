/*
 * Turns an ad outcome into text for display; a value outside the enum reads as "Failed".
 */
#include "toolkit/ads/AdResult.h"

namespace toolkit {

const char* AdResultName(AdResult result) {
    switch (result) {
        case AdResult::Finished: return "Finished";
        case AdResult::Skipped: return "Skipped";
        case AdResult::Failed: return "Failed";
    }
    return "Failed";
}

}  // namespace toolkit
