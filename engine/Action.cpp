/*
 * Runs timed changes on nodes. Each frame ActionManager::update gives the frame's microseconds to
 * the advance() of every live run; composites pass that time down to their children, and whatever
 * a finished child leaves over goes to the next, so long chains do not drift with the frame rate.
 * An action must be started on a node before it is advanced, and interval actions read the node's
 * state only at their first step. Stopped and finished runs keep their place in the manager's list
 * until it is compacted, which lets a callback add or stop actions in the middle of a frame.
 */
#include "engine/Action.h"

#include <algorithm>
#include <cmath>

#include "engine/Node.h"
#include "engine/Sprite.h"

namespace engine {

namespace {

// The new action belongs to the autorelease pool, so it must be handed to a composite or a
// manager, which hold a reference, if it is to outlive the pool's next drain.
template <class T, class... Args>
T* make(Args&&... args) {
  T* a = new T(std::forward<Args>(args)...);
  a->autorelease();
  return a;
}

float lerp(float a, float b, float t) { return a + (b - a) * t; }

// Asks for the first two cache lines of an object, where what a frame reads of it lies.
void askEarly(const void* object) {
  // A prefetch is only a hint and does not fault, so the second address may lie past the end of a
  // small object.
  __builtin_prefetch(object);
  __builtin_prefetch(static_cast<const char*>(object) + 64);
}

}  // namespace

// --- base classes

void Action::startWithTarget(Node* target) {
  // A plain pointer: it is the manager's entry that keeps the node alive during the run.
  target_ = target;
  done_ = false;
}

void ActionInterval::startWithTarget(Node* target) {
  Action::startWithTarget(target);
  elapsed_ = 0;
  // begin() is put off to the first advance, so a step in a sequence starts from where the steps
  // before it left the node.
  begun_ = false;
}

// With a duration of 100000, 90000 already elapsed and dt 16000, the action finishes and returns
// 6000. Ending exactly on time returns 0, which is distinct from kRunning (-1).
Micros ActionInterval::advance(Micros dt) {
  if (!begun_) {
    begun_ = true;
    begin();
  }
  elapsed_ += dt;
  if (elapsed_ >= duration_) {
    Micros rest = elapsed_ - duration_;
    // Clamped so that the last update lands exactly on the end value, however long the frame was.
    elapsed_ = duration_;
    updateElapsed(duration_);
    done_ = true;
    return rest;
  }
  updateElapsed(elapsed_);
  return kRunning;
}

void ActionInterval::updateElapsed(Micros elapsed) {
  // Divides as double because large microsecond counts do not fit a float exactly. A zero duration
  // goes straight to progress 1 and avoids dividing by zero.
  update(duration_ > 0 ? static_cast<float>(static_cast<double>(elapsed) / static_cast<double>(duration_))
                       : 1.f);
}

Micros ActionInstant::advance(Micros dt) {
  // Set before fire(), since the callback may start this same action again; setting it afterwards
  // would mark the fresh run as finished.
  done_ = true;
  fire();
  return dt;
}

// --- interval actions

MoveTo* MoveTo::create(float s, const Vec2& to) { return make<MoveTo>(s, to); }
void MoveTo::begin() { from_ = target_->getPosition(); }
void MoveTo::update(float t) { target_->setPosition(lerp(from_.x, to_.x, t), lerp(from_.y, to_.y, t)); }

MoveBy* MoveBy::create(float s, const Vec2& by) { return make<MoveBy>(s, by); }
// The offset becomes a fixed end point at the first step. Moves write whole positions, so two of
// them running on one node do not add up: the one stepped later wins.
void MoveBy::begin() {
  from_ = target_->getPosition();
  to_ = from_ + by_;
}

ScaleTo* ScaleTo::create(float s, float scale) { return make<ScaleTo>(s, scale, scale); }
ScaleTo* ScaleTo::create(float s, float sx, float sy) { return make<ScaleTo>(s, sx, sy); }
void ScaleTo::begin() {
  fromX_ = target_->getScaleX();
  fromY_ = target_->getScaleY();
}
void ScaleTo::update(float t) { target_->setScale(lerp(fromX_, toX_, t), lerp(fromY_, toY_, t)); }

ScaleBy* ScaleBy::create(float s, float scale) { return make<ScaleBy>(s, scale, scale); }
ScaleBy* ScaleBy::create(float s, float sx, float sy) { return make<ScaleBy>(s, sx, sy); }
// The base call must come first, as it reads the scale that is multiplied: from 2, by 1.5, the end
// is 3. Each new run multiplies again.
void ScaleBy::begin() {
  ScaleTo::begin();
  toX_ = fromX_ * byX_;
  toY_ = fromY_ * byY_;
}

RotateTo* RotateTo::create(float s, float deg) { return make<RotateTo>(s, deg); }
void RotateTo::begin() { from_ = target_->getRotation(); }
// Goes straight through the numbers, not the shorter way round: from 350 to 10 it turns back by
// 340 degrees.
void RotateTo::update(float t) { target_->setRotation(lerp(from_, to_, t)); }

RotateBy* RotateBy::create(float s, float deg) { return make<RotateBy>(s, deg); }
void RotateBy::begin() {
  from_ = target_->getRotation();
  to_ = from_ + by_;
}

JumpBy* JumpBy::create(float s, const Vec2& by, float height, int jumps) {
  return make<JumpBy>(s, by, height, jumps);
}
void JumpBy::begin() { from_ = target_->getPosition(); }
void JumpBy::update(float t) {
  // The position within the current jump. With 2 jumps, t = 0.25 gives 0.5, where 4 * 0.5 * 0.5 =
  // 1 puts the node at the full height.
  float frac = std::fmod(t * static_cast<float>(jumps_), 1.0f);
  if (t >= 1.f) frac = 0;
  float y = height_ * 4 * frac * (1 - frac);
  target_->setPosition(from_.x + by_.x * t, from_.y + by_.y * t + y);
}

JumpTo* JumpTo::create(float s, const Vec2& to, float height, int jumps) {
  return make<JumpTo>(s, to, height, jumps);
}
void JumpTo::begin() {
  JumpBy::begin();
  // from_ has just been read by the base call, so the end point can be turned into the offset
  // JumpBy works with.
  by_ = to_ - from_;
}

FadeTo* FadeTo::create(float s, uint8_t o) { return make<FadeTo>(s, o); }
void FadeTo::begin() { from_ = target_->getOpacity(); }
// Rounds instead of cutting off: halfway from 0 to 255 is 127.5 and gives 128.
void FadeTo::update(float t) { target_->setOpacity(static_cast<uint8_t>(std::lround(lerp(from_, to_, t)))); }
// Starts from the node's present opacity, so a node that is already opaque shows no change.
FadeIn* FadeIn::create(float s) { return make<FadeIn>(s, uint8_t{255}); }
FadeOut* FadeOut::create(float s) { return make<FadeOut>(s, uint8_t{0}); }

TintTo* TintTo::create(float s, uint8_t r, uint8_t g, uint8_t b) { return make<TintTo>(s, Color3B(r, g, b)); }
void TintTo::begin() { from_ = target_->getColor(); }
void TintTo::update(float t) {
  auto mix = [t](uint8_t a, uint8_t b) { return static_cast<uint8_t>(std::lround(lerp(a, b, t))); };
  target_->setColor(Color3B(mix(from_.r, to_.r), mix(from_.g, to_.g), mix(from_.b, to_.b)));
}

DelayTime* DelayTime::create(float s) { return make<DelayTime>(s); }

Animate* Animate::create(const std::vector<std::string>& files, float perPicture) {
  return make<Animate>(files, perPicture);
}

Animate::Animate(const std::vector<std::string>& files, float perPicture)
    : ActionInterval(perPicture * static_cast<float>(files.size())),
      files_(files),
      textures_(files.size()),
      perPicture_(toMicros(perPicture)) {
  // Replaces the duration worked out in float by a whole multiple of the picture time, so the
  // pictures divide it exactly.
  duration_ = perPicture_ * static_cast<Micros>(files_.size());
}

// No picture has index -1, so each run sets its first picture anew.
void Animate::begin() { shown_ = -1; }

void Animate::updateElapsed(Micros elapsed) {
  if (files_.empty()) return;
  Micros n = static_cast<Micros>(files_.size());
  // With 3 pictures of 100000 each, 250000 gives index 2; at the very end 300000 would give 3 and
  // is held at 2.
  Micros i = perPicture_ > 0 ? std::min(n - 1, elapsed / perPicture_) : n - 1;
  // Skips frames in which the picture stays the same, except at the end, where the last picture is
  // set once more.
  if (i == shown_ && elapsed < duration_) return;
  shown_ = static_cast<int>(i);
  auto* sprite = dynamic_cast<Sprite*>(target_);
  if (!sprite) return;
  // Each picture is looked up by name once; later passes show the texture kept.
  RefPtr<Texture>& texture = textures_[static_cast<size_t>(i)];
  if (texture) {
    sprite->setTexture(texture.get());
  } else {
    sprite->setTexture(files_[static_cast<size_t>(i)]);
    texture = sprite->getTexture();
  }
}

// --- instants

Show* Show::create() { return make<Show>(); }
void Show::fire() { target_->setVisible(true); }
Hide* Hide::create() { return make<Hide>(); }
void Hide::fire() { target_->setVisible(false); }

FlipX* FlipX::create(bool f) { return make<FlipX>(f); }
void FlipX::fire() {
  // On a node that is not a sprite this does nothing.
  if (auto* s = dynamic_cast<Sprite*>(target_)) s->setFlippedX(flip_);
}
FlipY* FlipY::create(bool f) { return make<FlipY>(f); }
void FlipY::fire() {
  if (auto* s = dynamic_cast<Sprite*>(target_)) s->setFlippedY(flip_);
}

CallFunc* CallFunc::create(std::function<void()> fn) { return make<CallFunc>(std::move(fn)); }
void CallFunc::fire() {
  if (fn_) fn_();
}

RemoveSelf* RemoveSelf::create() { return make<RemoveSelf>(); }
// Under the manager the node outlives its removal from the parent, because the entry still holds
// it until the update is over.
void RemoveSelf::fire() { target_->removeFromParentAndCleanup(true); }

// --- composites

Sequence* Sequence::create(const std::vector<Action*>& steps) { return make<Sequence>(steps); }

Sequence::Sequence(const std::vector<Action*>& steps) {
  steps_.reserve(steps.size());
  for (Action* a : steps)
    if (a) steps_.emplace_back(a);
}

// Starts no step yet; advance() starts each one just before its first time, when the steps before
// it have finished.
void Sequence::startWithTarget(Node* target) {
  Action::startWithTarget(target);
  index_ = 0;
  current_ = steps_.empty() ? nullptr : steps_.front().get();
  stepStarted_ = false;
}

// A step may stop this sequence's run, but the manager lets go of no action while it steps
// them, so the composites need not hold themselves.
Micros Sequence::advance(Micros dt) {
  // One call may go through several steps. With steps of 10000 and 20000 and dt 16000, the first
  // returns 6000 and the second runs on with it. Instants return dt untouched, so a row of them
  // fires in one frame. An empty sequence is done at once and returns all of dt.
  while (current_) {
    if (!stepStarted_) {
      current_->startWithTarget(target_);
      stepStarted_ = true;
    }
    Micros rest = current_->advance(dt);
    if (rest == kRunning) return kRunning;
    ++index_;
    current_ = index_ < steps_.size() ? steps_[index_].get() : nullptr;
    stepStarted_ = false;
    dt = rest;
  }
  done_ = true;
  return dt;
}

// An endless repeat counts as 0 here, though the sequence never gets past it.
Micros Sequence::duration() const {
  Micros d = 0;
  for (const auto& s : steps_) d += s->duration();
  return d;
}

Spawn* Spawn::create(const std::vector<Action*>& members) { return make<Spawn>(members); }

Spawn::Spawn(const std::vector<Action*>& members) {
  members_.reserve(members.size());
  for (Action* a : members)
    if (a) members_.emplace_back(a);
}

void Spawn::startWithTarget(Node* target) {
  Action::startWithTarget(target);
  for (auto& m : members_) m->startWithTarget(target);
}

Micros Spawn::advance(Micros dt) {
  // Takes the smallest rest among the members that end in this frame: if they leave 10000 and
  // 4000, the spawn leaves 4000. Without members all of dt is handed on.
  Micros rest = dt;
  bool allDone = true;
  for (auto& m : members_) {
    if (m->isDone()) continue;
    Micros r = m->advance(dt);
    if (r == kRunning)
      allDone = false;
    else
      rest = std::min(rest, r);
  }
  if (!allDone) return kRunning;
  // The longest member ends last: the rest is what it left over.
  done_ = true;
  return rest;
}

Micros Spawn::duration() const {
  Micros d = 0;
  for (const auto& m : members_) d = std::max(d, m->duration());
  return d;
}

Repeat* Repeat::create(Action* inner, unsigned times) { return make<Repeat>(inner, times); }
RepeatForever* RepeatForever::create(Action* inner) { return make<RepeatForever>(inner); }

void Repeat::startWithTarget(Node* target) {
  Action::startWithTarget(target);
  passes_ = 0;
  inner_->startWithTarget(target);
}

Micros Repeat::advance(Micros dt) {
  // A long frame can hold several passes: with an inner action of 5000 and dt 16000, three passes
  // finish and the fourth gets 1000.
  for (;;) {
    Micros rest = inner_->advance(dt);
    if (rest == kRunning) return kRunning;
    ++passes_;
    if (times_ != kForever && passes_ >= times_) {
      done_ = true;
      return rest;
    }
    // Each pass starts the inner action afresh, so relative moves and turns add up from pass to
    // pass.
    inner_->startWithTarget(target_);
    // A pass that takes no time would loop for ever: such passes run one a frame.
    if (inner_->duration() == 0) return kRunning;
    dt = rest;
  }
}

Ease* Ease::create(ActionInterval* inner, Curve curve, float rate) { return make<Ease>(inner, curve, rate); }

Ease::Ease(ActionInterval* inner, Curve curve, float rate)
    : ActionInterval(0), inner_(inner), curve_(curve), rate_(rate) {
  current_ = inner;
  // Copied in microseconds from the inner action, so both have exactly the same length.
  duration_ = inner->duration();
}

void Ease::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  // Gives the inner action its target. Its advance() is never called from here: Ease keeps the
  // time and drives the inner begin() and update() itself, so it suits actions that work through
  // update().
  inner_->startWithTarget(target);
}

void Ease::begin() { inner_->begin(); }

void Ease::update(float t) { inner_->update(shape(curve_, rate_, t)); }

float Ease::shape(Curve curve, float rate, float t) {
  switch (curve) {
    case Curve::In:
      return std::pow(t, rate);
    case Curve::Out:
      return std::pow(t, 1 / rate);
    case Curve::InOut:
      t *= 2;
      return t < 1 ? 0.5f * std::pow(t, rate) : 1 - 0.5f * std::pow(2 - t, rate);
  }
  return t;
}

// --- manager

void ActionManager::addAction(Action* action, Node* target, uint64_t frame) {
  if (!action || !target) return;
  // Running it again starts it afresh: the earlier run of the same action ends here.
  if (action->slot_ < entries_.size()) {
    // The slot may be out of date, or the 0 of an action that never ran, so the entry counts only
    // if it really holds this action.
    Entry& earlier = entries_[action->slot_];
    // If the earlier entry stayed live, both would step the one action and it would run at double
    // speed.
    if (earlier.action == action && !earlier.stopped) stop(earlier);
  }
  // An action carries a single target and a single progress, so it cannot run on two nodes at
  // once.
  action->startWithTarget(target);
  action->slot_ = static_cast<uint32_t>(entries_.size());
  entries_.push_back({RefPtr<Node>(target), RefPtr<Action>(action), frame});
  byTarget_[target].push_back(action);
}

void ActionManager::stop(Entry& e) {
  // Only marked, not erased: erasing would shift the later entries and make their actions' slots
  // wrong.
  e.stopped = true;
  dirty_ = true;
  forget(e.target.get(), e.action.get());
}

// Fills the gap with the last pointer, so removal moves nothing else but does not keep the order.
// Finding it searches only this node's own actions.
void ActionManager::forget(const Node* target, const Action* action) {
  auto it = byTarget_.find(target);
  if (it == byTarget_.end()) return;
  std::vector<Action*>& actions = it->second;
  auto found = std::find(actions.begin(), actions.end(), action);
  if (found != actions.end()) {
    *found = actions.back();
    actions.pop_back();
  }
  if (actions.empty()) byTarget_.erase(it);
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
  auto it = byTarget_.find(target);
  if (it == byTarget_.end()) return;
  std::vector<Action*> actions = std::move(it->second);
  byTarget_.erase(it);
  // Let go of them only once the books are straight: a release may free what holds more.
  std::vector<Entry> released;
  for (Action* a : actions) {
    // Slots can be relied on here because entries change place only in compact(), which renews
    // them.
    Entry& e = entries_[a->slot_];
    e.stopped = true;
    // During an update the running action may be the one being stopped, so its references stay
    // until compaction. Between frames they move out and leave the entry's pointers null, which is
    // why other code tests stopped before it touches the action.
    if (!updating_) released.push_back(std::move(e));
  }
  dirty_ = true;
}

size_t ActionManager::runningCount(const Node* target) const {
  auto it = byTarget_.find(target);
  if (it == byTarget_.end()) return 0;
  // An action that finished in this update stays listed until compaction, so it has to be filtered
  // out.
  return static_cast<size_t>(
      std::count_if(it->second.begin(), it->second.end(), [](const Action* a) { return !a->isDone(); }));
}

size_t ActionManager::totalCount() const {
  size_t n = 0;
  for (const Entry& e : entries_)
    if (!e.stopped && !e.action->isDone()) ++n;
  return n;
}

void ActionManager::update(Micros dt, uint64_t frame) {
  constexpr size_t kAhead = 16;
  updating_ = true;
  // Actions started during this update wait for the next frame. Nothing lets go of a run's
  // node or action before the update ends, so plain pointers hold.
  const size_t count = entries_.size();
  // Keeps the look ahead inside the list; with 16 runs or fewer nothing is asked for early.
  const size_t asked = count > kAhead ? count - kAhead : 0;
  for (size_t i = 0; i < count; ++i) {
    // Runs lie wherever they were made: ask early for the ones ahead, and for what each
    // hands its time to once it has come, a stage at a time. A run stopped between frames
    // holds nothing.
    if (i < asked) {
      const Entry* ahead = entries_.data() + i;
      if (const Action* far = ahead[kAhead].action.get()) {
        askEarly(far);
        askEarly(ahead[kAhead].target.get());
      }
      const Action* near = ahead[kAhead / 2].action.get();
      if (near && near->current_) askEarly(near->current_);
      const Action* next = ahead[kAhead / 4].action.get();
      const Action* inner = next ? next->current_ : nullptr;
      if (inner && inner->current_) askEarly(inner->current_);
    }
    const Entry& e = entries_[i];
    if (e.stopped) continue;
    Action* a = e.action.get();
    // A target that is not running gets no time, and its actions later go on from where they
    // stood.
    if (a->isDone() || !e.target->isRunning()) continue;
    // Started this frame, before the action step: it starts now, not a frame ago.
    // The vector may grow while the action runs: `e` is not used after.
    a->advance(e.startedFrame == frame ? 0 : dt);
    if (a->isDone()) dirty_ = true;
  }
  updating_ = false;
  // Frames in which nothing stopped or ended skip the pass over the list.
  if (dirty_) compact();
}

// Moves the live runs down in their starting order and renews their slots: with the middle of
// three stopped, the third moves from index 2 to 1 and its slot becomes 1.
void ActionManager::compact() {
  dirty_ = false;
  size_t kept = 0;
  for (size_t i = 0; i < entries_.size(); ++i) {
    Entry& e = entries_[i];
    // Stopped runs were taken out of byTarget_ when they were stopped; finished ones are taken out
    // here.
    if (!e.stopped && e.action->isDone()) forget(e.target.get(), e.action.get());
    if (e.stopped || e.action->isDone()) continue;
    if (kept != i) entries_[kept] = std::move(e);
    entries_[kept].action->slot_ = static_cast<uint32_t>(kept);
    ++kept;
  }
  entries_.resize(kept);
}

void ActionManager::clear() {
  std::vector<Entry> entries;
  // The references are let go when the local list ends, after the manager is already empty, so a
  // destructor that calls back into it finds no half-cleared state.
  entries.swap(entries_);
  byTarget_.clear();
  dirty_ = false;
}

}  // namespace engine
