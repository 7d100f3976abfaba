/*
 * Keeps one count of the particle room held across the game. Shares add to it what they take in
 * grow and subtract the same in release. There is no locking, so shares belong on one thread.
 */
#include "engine/particles/ParticleBudget.h"

#include <algorithm>

namespace tarrowind {
namespace {

std::size_t heldRoom = 0;
std::size_t mostHeldRoom = 0;
/// 0 without one.
std::size_t budgetForTests = 0;

} // namespace

ParticleBudget::Share& ParticleBudget::Share::operator=(Share&& other) noexcept
{
    if (this != &other) {
        release();
        _room = std::exchange(other._room, 0);
    }
    return *this;
}

std::size_t ParticleBudget::Share::grow(std::size_t more)
{
    // A test budget may lie below what is held; the min then keeps the unsigned subtraction from
    // wrapping round.
    const std::size_t left = budget() - std::min(heldRoom, budget());
    const std::size_t taken = std::min(more, left);
    _room += taken;
    heldRoom += taken;
    mostHeldRoom = std::max(mostHeldRoom, heldRoom);
    return taken;
}

void ParticleBudget::Share::release()
{
    heldRoom -= std::exchange(_room, 0);
}

std::size_t ParticleBudget::held()
{
    return heldRoom;
}

std::size_t ParticleBudget::takeMostHeld()
{
    // The peak starts again from the room still held, not from 0.
    return std::exchange(mostHeldRoom, heldRoom);
}

std::size_t ParticleBudget::budget()
{
    return budgetForTests > 0 ? budgetForTests : BUDGET;
}

ParticleBudget::BudgetForTests::BudgetForTests(std::size_t particles)
    : _before(std::exchange(budgetForTests, particles))
{
}

ParticleBudget::BudgetForTests::~BudgetForTests()
{
    budgetForTests = _before;
}

} // namespace tarrowind
