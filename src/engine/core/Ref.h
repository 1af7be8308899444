#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <typeinfo>

namespace qv {

/// Something that a `Ref` can point at.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    /// How many objects exist, for leak tests.
    static int LiveCount();

protected:
    /// Makes every `Ref` to this object read as null from now on.
    void Expire() { life.reset(); }

private:
    template <class>
    friend class Ref;

    std::shared_ptr<const void> life;
};

[[noreturn]] void ThrowNullRef(const char* typeName);

/// A handle that owns nothing and reads as null once its object is gone. Going through a null handle throws, which the
/// engine logs as a failed handler. `T` may be incomplete where the handle is only declared.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    template <class U>
    requires std::convertible_to<U*, T*> Ref(U* object) : object(object) {
        if (object) life = static_cast<const Object*>(object)->life;
    }
    template <class U>
    requires std::convertible_to<U*, T*> Ref(U& object) : Ref(&object) {}
    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other) : Ref(other.Get()) {}

    T* Get() const { return life.expired() ? nullptr : object; }
    bool IsNull() const { return life.expired(); }
    explicit operator bool() const { return !IsNull(); }

    T* operator->() const {
        if (IsNull()) ThrowNullRef(typeid(T*).name());
        return object;
    }
    T& operator*() const { return *operator->(); }
    bool operator==(const Ref& other) const { return Get() == other.Get(); }

private:
    T* object = nullptr;
    std::weak_ptr<const void> life;
};

/// Wraps `callback` so that it does nothing once `owner` is gone: for callbacks handed to something that outlives it.
template <class Function>
auto WhileAlive(const Object& owner, Function callback) {
    return [owner = Ref<const Object>(owner), callback = std::move(callback)](auto&&... args) {
        if (owner) callback(std::forward<decltype(args)>(args)...);
    };
}

}  // namespace qv
