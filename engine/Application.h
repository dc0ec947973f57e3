#pragma once

#include <jni.h>

namespace engine {

// The application object's base: the glue calls these four times in a process's life.
class Application {
 public:
  Application();
  virtual ~Application();
  virtual bool applicationDidFinishLaunching() = 0;
  virtual void applicationDidEnterBackground() = 0;
  virtual void applicationWillEnterForeground() = 0;
  virtual void setAnimationInterval(float seconds);
  virtual void initGLContextAttrs() {}
  // The one application object, or null.
  static Application* getInstance();
};

}  // namespace engine

// The app-init hook: the glue calls it with the JNI environment once it has a surface.
// The app defines it.
void playroom_app_init(JNIEnv* env);
