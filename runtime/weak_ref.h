#pragma once
#include <memory>

namespace rt {

// A reference that does not keep its object alive and reads as null once the
// object is destroyed. Objects that can be watched this way hold a Lifetime.
// NOTE: single-threaded; only the game thread may create or read these.
template <typename T>
class WeakRef {
public:
    WeakRef() = default;
    WeakRef(T* object, std::weak_ptr<void> token) : object_(object), token_(std::move(token)) {}

    T* get() const { return token_.expired() ? nullptr : object_; }
    explicit operator bool() const { return get() != nullptr; }
    T* operator->() const { return get(); }
    bool operator==(const WeakRef& other) const { return get() == other.get(); }

private:
    T* object_ = nullptr;
    std::weak_ptr<void> token_;
};

// Member of any object that hands out WeakRefs; expires when the owner dies.
class Lifetime {
public:
    Lifetime() : token_(std::make_shared<char>(0)) {}
    Lifetime(const Lifetime&) : Lifetime() {}
    Lifetime& operator=(const Lifetime&) { return *this; }
    std::weak_ptr<void> token() const { return token_; }

private:
    std::shared_ptr<char> token_;
};

}  // namespace rt
