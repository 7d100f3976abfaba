#pragma once

#include <memory>
#include <vector>

namespace tarrowind {

namespace detail {
class Binding;
}
class Scope;

/// Whatever callbacks belong to. They stop, and what they captured is let go, when their owner ends.
class Owner {
public:
    Owner() = default;
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;
    ~Owner();

    /// False once the owner has ended. A callback given to an ended owner never runs.
    bool isAlive() const { return _alive; }

protected:
    void cancelCallbacks();
    void end();

private:
    friend class detail::Binding;
    friend class Scope;

    void remember(std::weak_ptr<detail::Binding> binding);

    bool _alive = true;
    std::vector<std::weak_ptr<detail::Binding>> _bindings;
    std::vector<Scope*> _scopes;
};

/// An owner for a group of callbacks that can be cancelled together, and that ends with its parent:
///
///     Scope _countdown{*this};
///     setTimeout(_countdown, 500, [this] { ... });
///     _countdown.reset();
class Scope final : public Owner {
public:
    Scope() = default;
    explicit Scope(Owner& parent);
    ~Scope();

    /// Cancels the callbacks given so far. The scope can be used again.
    void reset() { cancelCallbacks(); }

private:
    friend class Owner;

    Owner* _parent = nullptr;
};

} // namespace tarrowind
