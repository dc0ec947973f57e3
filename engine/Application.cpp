#include "engine/Application.h"

#include "engine/Engine.h"

namespace engine {

namespace {
Application* instance = nullptr;
}

Application::Application() { instance = this; }

Application::~Application() {
  // A newer application object may already stand in this one's place.
  if (instance == this) instance = nullptr;
}

void Application::setAnimationInterval(float seconds) {
  Engine::get().director().setAnimationInterval(seconds);
}

Application* Application::getInstance() { return instance; }

}  // namespace engine
