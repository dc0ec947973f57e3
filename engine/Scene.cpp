#include "engine/Scene.h"

#include "engine/Current.h"
#include "engine/Director.h"

namespace engine {

Scene* Scene::create() { return makeNode<Scene>(); }

bool Scene::init() {
  setAnchorPoint({0, 0});
  setContentSize(Current<Director>::need().getWinSize());
  return true;
}

std::string Scene::describe() const {
  const auto& children = getChildren();
  return children.empty() ? className() : children.front()->className();
}

Layer* Layer::create() { return makeNode<Layer>(); }

bool Layer::init() {
  setAnchorPoint({0, 0});
  setContentSize(Current<Director>::need().getWinSize());
  return true;
}

}  // namespace engine
