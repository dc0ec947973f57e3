#pragma once

#include "host/Script.h"

namespace host {

// The launch as the Android glue does it: the app-init hook with the thread's JNI
// environment, then the application object's GL context attributes and launch finished.
void launchApp();

// A script bound to the app: the glue's launch, the Java host's answers and the app's globals.
ScriptHooks appHooks();

}  // namespace host
