#pragma once

#include "proto/Codec.h"

#include <optional>
#include <stdexcept>
#include <typeinfo>
#include <utility>

namespace tarrowind::proto {

/// A reader reached for a sub-message that is not there.
class MissingPartError : public std::runtime_error {
public:
    explicit MissingPartError(const std::type_info& part);
};

/// A sub-message, or none: even a required one may be missing from what a peer sent. It is a value and
/// reads like `std::optional`, but is one pointer wide, and `->` or `*` on none throws `MissingPartError`.
/// A decoded one is in its message's arena, which it holds; a copy is on the heap.
template <class T>
class Box {
public:
    Box() = default;
    Box(std::nullopt_t) {}
    Box(const T& value) : _value(Functions::copy(value)) {}
    Box(T&& value) : _value(Functions::take(std::move(value))) {}
    template <class U>
    Box(const std::optional<U>& value) : _value(value ? Functions::copy(*value) : nullptr)
    {
    }
    Box(const Box& other) : _value(other ? Functions::copy(*other) : nullptr) {}
    Box(Box&& other) noexcept : _value(std::exchange(other._value, nullptr)) {}
    ~Box() { reset(); }

    Box& operator=(Box other) noexcept
    {
        std::swap(_value, other._value);
        return *this;
    }

    explicit operator bool() const { return _value != nullptr; }
    bool has_value() const { return _value != nullptr; }

    const T& value() const { return *checked(); }
    T& value() { return *checked(); }
    const T& operator*() const { return *checked(); }
    T& operator*() { return *checked(); }
    const T* operator->() const { return checked(); }
    T* operator->() { return checked(); }

    /// Null for none.
    const T* get() const { return _value; }
    T* get() { return _value; }

    T value_or(const T& fallback) const { return _value ? *_value : fallback; }
    std::optional<T> toOptional() const { return _value ? std::optional<T>(*_value) : std::nullopt; }

    /// Replaces the content by an empty message, in `arena` if there is one.
    T& emplace(Arena* arena = nullptr)
    {
        reset();
        return *(_value = Functions::create(arena));
    }

    /// The message, made empty first if there was none.
    T& ensure()
    {
        if (!_value)
            _value = Functions::create();
        return *_value;
    }

    void reset() noexcept
    {
        if (_value)
            Functions::destroy(std::exchange(_value, nullptr));
    }

    bool operator==(const Box& other) const { return _value && other ? *_value == *other : _value == other._value; }

private:
    using Functions = MessageFunctions<T>;

    T* checked() const
    {
        if (!_value)
            throw MissingPartError(typeid(T));
        return _value;
    }

    T* _value = nullptr;
};

} // namespace tarrowind::proto
