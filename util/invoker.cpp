/*
 * Passes the wired name and delay to Invoke on the first run.
 */
#include "util/invoker.hpp"

namespace Utilities {

void Invoker::OnFirstRun() {
    Invoke(MethodName, Time);
}

}  // namespace Utilities
