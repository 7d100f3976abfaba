/*
 * Counts the bytes of all charges in one atomic total, so that several threads can take and give
 * back shares without a lock. Each charge remembers its own part and gives back no more than that.
 */
#include "game/ui/particles/ProjectMemory.h"

#include <algorithm>
#include <atomic>

namespace tarrowind {
namespace {

std::atomic<std::uint64_t> heldBytes = 0;
/// 0 without one.
std::atomic<std::uint64_t> budgetForTests = 0;

} // namespace

ProjectMemory::Charge& ProjectMemory::Charge::operator=(Charge&& other) noexcept
{
    if (this != &other) {
        release();
        _bytes = std::exchange(other._bytes, 0);
    }
    return *this;
}

bool ProjectMemory::Charge::grow(std::uint64_t bytes)
{
    const std::uint64_t allowed = budget();
    std::uint64_t held = heldBytes.load();
    do {
        // Testing bytes first keeps the subtraction from wrapping. With 16 allowed and 10 held, 6
        // more fit and 7 do not. A failed exchange reloads held, so the test runs again.
        if (bytes > allowed || held > allowed - bytes)
            return false;
    } while (!heldBytes.compare_exchange_weak(held, held + bytes));
    _bytes += bytes;
    return true;
}

void ProjectMemory::Charge::shrink(std::uint64_t bytes)
{
    const std::uint64_t given = std::min(bytes, _bytes);
    _bytes -= given;
    heldBytes -= given;
}

void ProjectMemory::Charge::release()
{
    if (_bytes > 0)
        heldBytes -= std::exchange(_bytes, 0);
}

std::uint64_t ProjectMemory::held()
{
    return heldBytes.load();
}

std::uint64_t ProjectMemory::budget()
{
    const std::uint64_t forTests = budgetForTests.load();
    return forTests > 0 ? forTests : BUDGET;
}

// Nested budgets must end in reverse order, as each restores the value it found.
ProjectMemory::BudgetForTests::BudgetForTests(std::uint64_t bytes) : _before(budgetForTests.exchange(bytes)) {}

ProjectMemory::BudgetForTests::~BudgetForTests()
{
    budgetForTests = _before;
}

} // namespace tarrowind
