#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>

namespace tarrowind {

/// What a page's styling, layout and drawing may take of the game thread, counted in steps: each selector tried
/// against an element, each sibling or ancestor passed over on the way, each style looked up, each box laid out,
/// each text measured and drawn. litehtml can take steps without end on a page of a few bytes (a chain of
/// descendant selectors backtracks over every ancestor, a custom property that names itself is substituted for
/// ever), and it cannot be stopped from outside, so it is stopped from within: the step past an allowance throws
/// `Spent`, which unwinds the turn, and the page that asked for it is given up.
///
/// There are two allowances: one turn's, which keeps a frame short, and the page's, shared by all the turns from
/// its load on, which keeps a page that is laid out again and again from taking the game thread in the end. Each
/// is counted in steps, which tell the same on every machine, and in time as well, which holds on a slow one and
/// for any work that the steps weigh too lightly: the clock is read every few thousand steps, after each call of
/// the library that counts nothing, and at the turn's end.
class PageWork {
public:
    struct Spent {};

    /// Milliseconds from any start, never going back.
    using Clock = std::function<double()>;

    struct Allowance {
        std::uint64_t steps = std::numeric_limits<std::uint64_t>::max();
        double milliseconds = std::numeric_limits<double>::infinity();
    };

    /// Text that is read again each time, such as a rule inside `:not(...)`, a matched rule's declarations or a
    /// word to measure, is charged a step for each byte.
    static constexpr std::uint64_t stepsOfText(std::size_t bytes) { return 1 + bytes; }

    explicit PageWork(Clock clock) : _clock(std::move(clock)) {}

    /// A new page, with this much for all its turns.
    void startPage(Allowance page)
    {
        _page = page;
        _turnSteps = 0;
    }

    /// Ends its turn when it goes, whether the turn was spent or not.
    class [[nodiscard]] Turn {
    public:
        explicit Turn(PageWork& work) : _work(work) {}
        Turn(const Turn&) = delete;
        ~Turn() { _work.endTurn(); }

    private:
        PageWork& _work;
    };

    /// A turn, which may take this much of what the page has left.
    Turn startTurn(Allowance turn)
    {
        _turnStart = _clock();
        _deadline = _turnStart + std::min(turn.milliseconds, _page.milliseconds);
        _turnSteps = _deadline > _turnStart ? std::min(turn.steps, _page.steps) : 0;
        _done = 0;
        _stepsToNextLook = 0;
        return Turn(*this);
    }

    void charge(std::uint64_t steps)
    {
        if (steps > _turnSteps)
            spend(_turnSteps);
        take(steps);
        // The clock is read only every few thousand steps, which take some tens of microseconds.
        if (steps >= _stepsToNextLook)
            look();
        else
            _stepsToNextLook -= steps;
    }

    /// Reads the clock, and spends the turn if it is past its deadline, however few steps it has been charged: at
    /// its end, and after a call of the library that counts nothing, which may take long over few steps.
    void look()
    {
        _stepsToNextLook = STEPS_BETWEEN_LOOKS;
        if (_clock() >= _deadline)
            spend(0);
    }

    /// The steps that the current or last turn took.
    std::uint64_t done() const { return _done; }

private:
    static constexpr std::uint64_t STEPS_BETWEEN_LOOKS = 4096;

    void take(std::uint64_t steps)
    {
        _done += steps;
        _turnSteps -= steps;
        _page.steps -= steps;
    }

    [[noreturn]] void spend(std::uint64_t steps)
    {
        take(steps);
        _turnSteps = 0;
        throw Spent{};
    }

    /// Outside a turn nothing may be charged.
    void endTurn()
    {
        _page.milliseconds -= std::max(0.0, _clock() - _turnStart);
        _turnSteps = 0;
    }

    Clock _clock;
    Allowance _page;
    std::uint64_t _turnSteps = 0;
    double _turnStart = 0;
    double _deadline = 0;
    std::uint64_t _done = 0;
    std::uint64_t _stepsToNextLook = 0;
};

} // namespace tarrowind
