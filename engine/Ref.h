#pragma once

#include <utility>

namespace engine {

// Intrusive reference count. A new object holds one reference; autorelease() hands it
// to the frame's pool, which releases it when the frame ends.
class Ref {
 public:
  Ref() = default;
  Ref(const Ref&) = delete;
  Ref& operator=(const Ref&) = delete;
  virtual ~Ref() = default;

  void retain() { ++refCount_; }
  void release();
  Ref* autorelease();
  int referenceCount() const { return refCount_; }

 private:
  int refCount_ = 1;
};

// Owning pointer over Ref: retains what it holds.
template <class T>
class RefPtr {
 public:
  RefPtr() = default;
  RefPtr(T* p) : p_(p) {  // NOLINT: implicit on purpose
    if (p_) p_->retain();
  }
  RefPtr(const RefPtr& o) : RefPtr(o.p_) {}
  RefPtr(RefPtr&& o) noexcept : p_(std::exchange(o.p_, nullptr)) {}
  ~RefPtr() {
    if (p_) p_->release();
  }
  RefPtr& operator=(RefPtr o) noexcept {
    std::swap(p_, o.p_);
    return *this;
  }
  // Takes over the one reference a new object holds, in place of new, then release().
  static RefPtr adopt(T* p) {
    RefPtr r;
    r.p_ = p;
    return r;
  }

  T* get() const { return p_; }
  T* operator->() const { return p_; }
  T& operator*() const { return *p_; }
  explicit operator bool() const { return p_ != nullptr; }
  bool operator==(const T* o) const { return p_ == o; }
  bool operator!=(const T* o) const { return p_ != o; }

 private:
  T* p_ = nullptr;
};

template <class T>
RefPtr<T> adopt(T* p) {
  return RefPtr<T>::adopt(p);
}

}  // namespace engine
