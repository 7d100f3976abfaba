/*
 * Counts the bytes held by pictures in atomics that the whole process shares, so threads need no
 * lock. `reserve` hands out a `Charge`, and moving or splitting one passes bytes on without
 * touching the count. Only releasing a charge takes its bytes off again.
 */
#include "engine/render/PictureMemory.h"

#include "base/MemoryBudget.h"
#include "engine/render/Bitmap.h"

#include <algorithm>
#include <atomic>

namespace tarrowind {
namespace {

std::atomic<std::uint64_t> heldBytes = 0;
std::atomic<std::uint64_t> mostHeldBytes = 0;
std::atomic<double> pixelsPerPoint = 1;
/// 0 without one.
std::atomic<std::uint64_t> budgetForTests = 0;

} // namespace

PictureMemory::Charge& PictureMemory::Charge::operator=(Charge&& other) noexcept
{
    if (this != &other) {
        // The old share goes back first, or its bytes would stay counted for good.
        release();
        _bytes = std::exchange(other._bytes, 0);
    }
    return *this;
}

PictureMemory::Charge PictureMemory::Charge::split(std::uint64_t bytes)
{
    // Asking for 50 bytes of a share of 30 gives 30 and leaves 0.
    const std::uint64_t taken = std::min(bytes, _bytes);
    _bytes -= taken;
    return Charge(taken);
}

void PictureMemory::Charge::release()
{
    if (_bytes > 0)
        heldBytes -= std::exchange(_bytes, 0);
}

std::uint64_t PictureMemory::bytesOf(std::uint64_t pixels, bool mipMaps)
{
    // 1200 bytes become 1600 with mip-maps.
    const std::uint64_t bytes = pixels * Bitmap::BYTES_PER_PIXEL;
    return mipMaps ? bytes + bytes / 3 : bytes;
}

std::optional<PictureMemory::Charge> PictureMemory::reserve(std::uint64_t bytes, Bound* met)
{
    // A load that passes its own bound is refused, though the budget has room, so that it leaves the room of the
    // honest loads beside it.
    const bool isPastOneLoad = bytes > mostInOneLoad();
    const auto held = isPastOneLoad ? std::nullopt : takeWithin(heldBytes, bytes, budget());
    if (!held) {
        if (met)
            *met = isPastOneLoad ? Bound::OneLoad : Bound::Budget;
        return std::nullopt;
    }
    raiseTo(mostHeldBytes, *held);
    return Charge(bytes);
}

std::uint64_t PictureMemory::held()
{
    return heldBytes.load();
}

std::uint64_t PictureMemory::budget()
{
    if (const std::uint64_t forTests = budgetForTests.load())
        return forTests;
    const double scale = pixelsPerPoint.load();
    // The scale counts in both directions: at 2, the 224 MiB become 896.
    return static_cast<std::uint64_t>(double(BUDGET) * scale * scale);
}

std::uint64_t PictureMemory::mostInOneLoad()
{
    const double scale = pixelsPerPoint.load();
    return static_cast<std::uint64_t>(double(MOST_IN_ONE_LOAD) * scale * scale);
}

void PictureMemory::setPixelsPerPoint(double scale)
{
    // Scales below 1 count as 1, so the bounds never shrink.
    pixelsPerPoint = std::max(scale, 1.0);
}

std::uint64_t PictureMemory::takeMostHeld()
{
    // The next peak starts from what is held now, not from 0.
    return mostHeldBytes.exchange(heldBytes.load());
}

PictureMemory::BudgetForTests::BudgetForTests(std::uint64_t bytes) : _before(budgetForTests.exchange(bytes)) {}

PictureMemory::BudgetForTests::~BudgetForTests()
{
    // Nested budgets must end in reverse order to restore the right one.
    budgetForTests = _before;
}

} // namespace tarrowind
