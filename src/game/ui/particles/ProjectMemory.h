#pragma once

#include <cstdint>
#include <optional>
#include <utility>

namespace tarrowind {

/// What the loaded particle projects keep for their instances, their emitters' descriptions and snapshots and their
/// atlases' regions, together,
/// against one budget for the whole process. A project takes its share on the worker that reads it, before anything
/// of it is decoded and as each snapshot is, and gives it back when its loader goes. Any thread may use it.
class ProjectMemory {
public:
    /// The sample art's 48 projects would keep 1.4 MB together, were all loaded at once; one project at every
    /// bound of its own keeps 6.5 MiB.
    static constexpr std::uint64_t BUDGET = 16 << 20;
    /// What a byte of an emitter's or an atlas's description may become at most: a zone, a curve's value, an action or
    /// a region of a few bytes each take up to 16 times as much decoded.
    static constexpr std::uint64_t BYTES_PER_DESCRIPTION_BYTE = 16;

    /// A share of the budget, given back when it goes.
    class Charge {
    public:
        Charge() = default;
        Charge(const Charge&) = delete;
        Charge& operator=(const Charge&) = delete;
        Charge(Charge&& other) noexcept : _bytes(std::exchange(other._bytes, 0)) {}
        Charge& operator=(Charge&& other) noexcept;
        ~Charge() { release(); }

        std::uint64_t bytes() const { return _bytes; }
        /// False, taking nothing, when so many more would take what is held past the budget.
        bool grow(std::uint64_t bytes);
        /// Gives so many bytes of the share back, or all that it has.
        void shrink(std::uint64_t bytes);
        void release();

    private:
        std::uint64_t _bytes = 0;
    };

    static std::uint64_t held();
    static std::uint64_t budget();

    /// Another budget for as long as it lives, for tests.
    class BudgetForTests {
    public:
        explicit BudgetForTests(std::uint64_t bytes);
        BudgetForTests(const BudgetForTests&) = delete;
        BudgetForTests& operator=(const BudgetForTests&) = delete;
        ~BudgetForTests();

    private:
        std::uint64_t _before;
    };
};

} // namespace tarrowind
