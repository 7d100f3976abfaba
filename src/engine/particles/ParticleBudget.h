#pragma once

#include <cstddef>
#include <utility>

namespace tarrowind {

/// The room for particles that every emitter of every effect holds together, against one budget for the whole game.
/// An emitter takes room as its particles need more and gives it back when it is reset or goes, so that the memory
/// and the stepping of all particles stay within it however many effects play and whatever their art asks for.
/// Births that find no room are dropped, as those past an emitter's own bound are. Game thread only.
class ParticleBudget {
public:
    /// Particles of about 170 bytes: 5.5 MB. The sample world's effects hold at most a few hundred at once, and
    /// 1,500 more in the busiest of the benchmarks; art made to cost the most would hold one emitter's bound in each
    /// of thousands of emitters, 16.7 million in one effect.
    static constexpr std::size_t BUDGET = 32'768;

    /// An emitter's room, given back when it goes.
    class Share {
    public:
        Share() = default;
        Share(const Share&) = delete;
        Share& operator=(const Share&) = delete;
        Share(Share&& other) noexcept : _room(std::exchange(other._room, 0)) {}
        Share& operator=(Share&& other) noexcept;
        ~Share() { release(); }

        std::size_t room() const { return _room; }
        /// Room for up to `more` particles more, as much as the budget has left; how much was taken.
        std::size_t grow(std::size_t more);
        void release();

    private:
        std::size_t _room = 0;
    };

    /// What all shares hold.
    static std::size_t held();
    /// The most held at once since the process started, or since the last call to this.
    static std::size_t takeMostHeld();
    static std::size_t budget();

    /// Another budget for as long as it lives, for tests.
    class BudgetForTests {
    public:
        explicit BudgetForTests(std::size_t particles);
        BudgetForTests(const BudgetForTests&) = delete;
        BudgetForTests& operator=(const BudgetForTests&) = delete;
        ~BudgetForTests();

    private:
        std::size_t _before;
    };
};

} // namespace tarrowind
