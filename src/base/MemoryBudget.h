#pragma once

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <utility>

namespace tarrowind {

/// A budget of bytes for one kind of thing that the whole process keeps, such as what all loaded particle projects
/// or animation libraries hold, taken in charges that give their share back when they go. `Kind` names its budget
/// as `Kind::BUDGET`. Any thread may use it.
template <class Kind>
class MemoryBudget {
public:
    /// A share of the budget, given back when it goes.
    class Charge {
    public:
        Charge() = default;
        Charge(const Charge&) = delete;
        Charge& operator=(const Charge&) = delete;
        Charge(Charge&& other) noexcept : _bytes(std::exchange(other._bytes, 0)) {}
        Charge& operator=(Charge&& other) noexcept
        {
            if (this != &other) {
                release();
                _bytes = std::exchange(other._bytes, 0);
            }
            return *this;
        }
        ~Charge() { release(); }

        std::uint64_t bytes() const { return _bytes; }

        /// False, taking nothing, when so many more would take what is held past the budget.
        bool grow(std::uint64_t bytes)
        {
            const std::uint64_t allowed = budget();
            std::uint64_t held = heldBytes.load();
            do {
                if (bytes > allowed || held > allowed - bytes)
                    return false;
            } while (!heldBytes.compare_exchange_weak(held, held + bytes));
            _bytes += bytes;
            return true;
        }

        /// Gives so many bytes of the share back, or all that it has.
        void shrink(std::uint64_t bytes)
        {
            const std::uint64_t given = std::min(bytes, _bytes);
            _bytes -= given;
            heldBytes -= given;
        }

        void release()
        {
            if (_bytes > 0)
                heldBytes -= std::exchange(_bytes, 0);
        }

    private:
        std::uint64_t _bytes = 0;
    };

    static std::uint64_t held() { return heldBytes.load(); }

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
    /// 0 without one.
    static inline std::atomic<std::uint64_t> budgetForTests = 0;
};

} // namespace tarrowind
