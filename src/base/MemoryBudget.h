#pragma once

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace tarrowind {

/// Adds `bytes` to `held` unless that would take it past `allowed`, as one step that no other thread can come between,
/// and gives what it then held; nothing, taking nothing, past `allowed`.
inline std::optional<std::uint64_t> takeWithin(std::atomic<std::uint64_t>& held, std::uint64_t bytes,
                                               std::uint64_t allowed)
{
    std::uint64_t before = held.load();
    do {
        if (bytes > allowed || before > allowed - bytes)
            return std::nullopt;
    } while (!held.compare_exchange_weak(before, before + bytes));
    return before + bytes;
}

/// Raises `most` to `held` where that is more.
inline void raiseTo(std::atomic<std::uint64_t>& most, std::uint64_t held)
{
    std::uint64_t before = most.load();
    while (held > before && !most.compare_exchange_weak(before, held)) {
    }
}

/// A budget of bytes for one kind of thing that the whole process keeps, such as what all loaded particle projects
/// or animation libraries hold, taken in charges that give their share back when they go. `Kind` names its budget
/// as `Kind::BUDGET`, and what one load may take of it as `Kind::MOST_IN_ONE_LOAD`: that and what the honest game
/// holds at its peak fit in the budget together, so that a load made to cost the most is refused itself, or leaves
/// room for every honest one beside it. Any thread may use it.
template <class Kind>
class MemoryBudget {
public:
    /// What the charges of one load hold together. Charges made without one count against the budget alone.
    class Load {
    public:
        std::uint64_t held() const { return _held.load(); }

    private:
        friend class MemoryBudget;

        bool take(std::uint64_t bytes) { return takeWithin(_held, bytes, mostInOneLoad()).has_value(); }

        void give(std::uint64_t bytes) { _held -= bytes; }

        std::atomic<std::uint64_t> _held = 0;
    };

    /// A share of the budget, given back when it goes.
    class Charge {
    public:
        Charge() = default;
        /// A share of what `load` may take.
        explicit Charge(std::shared_ptr<Load> load) : _load(std::move(load)) {}
        Charge(const Charge&) = delete;
        Charge& operator=(const Charge&) = delete;
        Charge(Charge&& other) noexcept
            : _bytes(std::exchange(other._bytes, 0)), _load(std::move(other._load)),
              _refusedInItsLoad(other._refusedInItsLoad)
        {
        }
        Charge& operator=(Charge&& other) noexcept
        {
            if (this != &other) {
                release();
                _bytes = std::exchange(other._bytes, 0);
                _load = std::move(other._load);
                _refusedInItsLoad = other._refusedInItsLoad;
            }
            return *this;
        }
        ~Charge() { release(); }

        std::uint64_t bytes() const { return _bytes; }

        /// False, taking nothing, when so many more would take what is held past the budget, or what its load holds
        /// past what one load may take.
        bool grow(std::uint64_t bytes)
        {
            if (_load && !_load->take(bytes)) {
                _refusedInItsLoad = true;
                return false;
            }
            const auto held = takeWithin(heldBytes, bytes, budget());
            if (!held) {
                if (_load)
                    _load->give(bytes);
                _refusedInItsLoad = false;
                return false;
            }
            raiseTo(mostHeldBytes, *held);
            _bytes += bytes;
            return true;
        }

        /// What the last refusal of `grow` would have passed, to end a sentence such as "... would take what all
        /// atlases keep past ".
        std::string pastWhat() const
        {
            return _refusedInItsLoad
                       ? "what one load may take of that budget, " + std::to_string(mostInOneLoad()) + " bytes"
                       : "its budget of " + std::to_string(budget()) + " bytes";
        }

        /// Gives so many bytes of the share back, or all that it has.
        void shrink(std::uint64_t bytes)
        {
            const std::uint64_t given = std::min(bytes, _bytes);
            _bytes -= given;
            heldBytes -= given;
            if (_load)
                _load->give(given);
        }

        void release() { shrink(_bytes); }

    private:
        std::uint64_t _bytes = 0;
        std::shared_ptr<Load> _load;
        bool _refusedInItsLoad = false;
    };

    /// A load of its own, whose charges share what one load may take.
    static std::shared_ptr<Load> newLoad() { return std::make_shared<Load>(); }

    static std::uint64_t held() { return heldBytes.load(); }
    /// The most held at once since the process started, or since the last call to this.
    static std::uint64_t takeMostHeld() { return mostHeldBytes.exchange(heldBytes.load()); }

    /// `Kind::MOST_IN_ONE_LOAD`, or for a kind without one the whole budget.
    static constexpr std::uint64_t mostInOneLoad()
    {
        if constexpr (requires { Kind::MOST_IN_ONE_LOAD; })
            return Kind::MOST_IN_ONE_LOAD;
        else
            return Kind::BUDGET;
    }

    static std::uint64_t budget()
    {
        const std::uint64_t forTests = budgetForTests.load();
        return forTests > 0 ? forTests : Kind::BUDGET;
    }

    /// Another budget for as long as it lives, for tests.
    class BudgetForTests {
    public:
        explicit BudgetForTests(std::uint64_t bytes) : _before(budgetForTests.exchange(bytes)) {}
        BudgetForTests(const BudgetForTests&) = delete;
        BudgetForTests& operator=(const BudgetForTests&) = delete;
        ~BudgetForTests() { budgetForTests = _before; }

    private:
        std::uint64_t _before;
    };

private:
    static inline std::atomic<std::uint64_t> heldBytes = 0;
    static inline std::atomic<std::uint64_t> mostHeldBytes = 0;
    /// 0 without one.
    static inline std::atomic<std::uint64_t> budgetForTests = 0;
};

} // namespace tarrowind
