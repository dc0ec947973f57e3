/*
 * The exported JNI entry just forwards to the plain function, so Java and native callers take the
 * same way back.
 */
#include "frame/NativeCallback.h"

#include "engine/Engine.h"

void runMyCppFunction() {
  engine::Engine& eng = engine::Engine::get();
  if (eng.settings().getBool("BG_Sound", false)) {
    eng.audio().stopBackgroundMusic(false);
    eng.audio().playBackgroundMusic("BGSound_Drizzet.mp3", true);
  }
  eng.director().popToRootScene();
}

extern "C" JNIEXPORT void JNICALL PLAYROOM_MY_CPP_FUNCTION(JNIEnv*, jclass) { runMyCppFunction(); }
