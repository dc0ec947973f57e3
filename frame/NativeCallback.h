#pragma once

#include <jni.h>

#include "frame/NativeCallbackName.h"

// The Java side's answer to "GoBack": restart the main track when "BG_Sound" is on, then pop
// the scene stack to its root. Engine thread only.
void runMyCppFunction();

// The native method myCppFunction of the host activity class, exported under the JNI name
// formed from the class setting. The Java side calls it on the engine thread.
extern "C" JNIEXPORT void JNICALL PLAYROOM_MY_CPP_FUNCTION(JNIEnv* env, jclass hostClass);
