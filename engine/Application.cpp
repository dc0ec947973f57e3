#include "engine/Application.h"

#include "engine/Current.h"
#include "engine/Director.h"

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
  Current<Director>::need().setAnimationInterval(seconds);
}

Application* Application::getInstance() { return instance; }

}  // namespace engine
