/*
 * Hands every caller the same SoakOptions, built on first call.
 */
#include "soak_options.h"

namespace gomblo::testing {

SoakOptions& soakOptions() {
  static SoakOptions options;
  return options;
}

}  // namespace gomblo::testing
