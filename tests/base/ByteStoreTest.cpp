#include "base/ByteStore.h"

#include <gtest/gtest.h>

#include <numeric>

namespace tarrowind {
namespace {

TEST(ByteStore, GrowingKeepsWhatItHoldsAtEverySize)
{
    struct Case {
        std::size_t from;
        std::size_t to;
    };
    // Small to small, small to a store of its own pages, and such a store grown.
    for (const auto& [from, to] : {Case{100, 200}, Case{64 << 10, 512 << 10}, Case{256 << 10, 16 << 20}}) {
        ByteStore store(from);
        std::iota(store.data(), store.data() + from, '\0');
        store.grow(to, from);
        ASSERT_EQ(store.capacity(), to);
        for (std::size_t index = 0; index < from; ++index)
            ASSERT_EQ(store.data()[index], static_cast<char>(index)) << from << " to " << to << " at " << index;
        store.data()[to - 1] = 'x';
    }
}

} // namespace
} // namespace tarrowind
