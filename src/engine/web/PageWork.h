#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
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
/// its load on, which keeps a page that is laid out again and again from taking the game thread in the end. Both
/// are counted in steps alone, never by a clock, so that a page is shown or refused alike on a fast device and on a
/// slow or busy one.
class PageWork {
public:
    struct Spent {};

    struct Allowance {
        std::uint64_t steps = std::numeric_limits<std::uint64_t>::max();
    };

    /// Text that is read again each time, such as a rule inside `:not(...)`, a matched rule's declarations or a
    /// word to measure, is charged a step for each byte.
    static constexpr std::uint64_t stepsOfText(std::size_t bytes) { return 1 + bytes; }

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
        ~Turn() { _work._turnSteps = 0; }

    private:
        PageWork& _work;
    };

    /// A turn, which may take this much of what the page has left.
    Turn startTurn(Allowance turn)
    {
        _turnSteps = std::min(turn.steps, _page.steps);
        _done = 0;
        return Turn(*this);
    }

    /// Outside a turn nothing may be charged.
    void charge(std::uint64_t steps)
    {
        if (steps > _turnSteps) {
            take(_turnSteps);
            throw Spent{};
        }
        take(steps);
    }

    /// The steps that the current or last turn took.
    std::uint64_t done() const { return _done; }

private:
    void take(std::uint64_t steps)
    {
        _done += steps;
        _turnSteps -= steps;
        _page.steps -= steps;
    }

    Allowance _page;
    std::uint64_t _turnSteps = 0;
    std::uint64_t _done = 0;
};

} // namespace tarrowind
