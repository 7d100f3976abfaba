/*
 * Checks the ordering of letters from newest to oldest: merging new arrivals, finding the place
 * for one letter and finding a letter again. Among equal times a newcomer goes behind those
 * already there. The functions read the time through a callable, which also lets the last test
 * count the reads and so measure the cost without a clock.
 */
#include "game/features/rewards/mail/NewestFirst.h"

#include <gtest/gtest.h>

#include <numeric>

namespace tarrowind {
namespace {

struct Letter {
    long time;
    char name;
};

using Letters = std::vector<Letter>;

std::string namesOf(const Letters& letters)
{
    std::string names;
    for (const Letter& letter : letters)
        names += letter.name;
    return names;
}

constexpr auto TIME = [](const Letter& letter) { return letter.time; };

TEST(NewestFirst, PlacesLettersByTimeAfterThoseOfTheSameTime)
{
    const Letters listed{{9, 'a'}, {5, 'b'}, {5, 'c'}, {1, 'd'}};
    // y with 10 goes to the front and z with 0 to the end; x and w, both 5, follow b and c and
    // keep their order of arrival.
    EXPECT_EQ(namesOf(newest_first::merged(listed, Letters{{5, 'x'}, {10, 'y'}, {0, 'z'}, {5, 'w'}}, TIME)),
              "yabcxwdz");
    EXPECT_EQ(namesOf(newest_first::merged(Letters{}, Letters{{1, 'x'}, {3, 'y'}}, TIME)), "yx");

    // Places 1 and 2 are taken by b and c of the same time, so the newcomer goes to 3. A time
    // older than all gives the list's size, a valid place to insert at.
    EXPECT_EQ(newest_first::placeOf(listed, {5, 'x'}, TIME), 3);
    EXPECT_EQ(newest_first::placeOf(listed, {10, 'x'}, TIME), 0);
    EXPECT_EQ(newest_first::placeOf(listed, {0, 'x'}, TIME), 4);
    EXPECT_EQ(newest_first::placeOf(Letters{}, {0, 'x'}, TIME), 0);

    const auto named = [](char name) { return [name](const Letter& letter) { return letter.name == name; }; };
    EXPECT_EQ(newest_first::indexOf(listed, 5L, TIME, named('c')), 2);
    EXPECT_EQ(newest_first::indexOf(listed, 9L, TIME, named('a')), 0);
    // Searched among those of its time only.
    EXPECT_EQ(newest_first::indexOf(listed, 5L, TIME, named('a')), -1);
    EXPECT_EQ(newest_first::indexOf(listed, 7L, TIME, named('a')), -1);
}

/// How often the letters' times are read: filling a box of `count` letters by a reply that brings as many again, then
/// emptying it one claim at a time.
long timesReadFor(int count)
{
    long reads = 0;
    const auto counted = [&reads](const Letter& letter) {
        ++reads;
        return letter.time;
    };
    Letters listed;
    Letters arrived;
    // Listed letters get even times from newest to oldest, arrivals odd times from oldest to
    // newest. No two times are equal, the arrivals come in the wrong order, and the merge has to
    // interleave the two lists throughout.
    for (int each = 0; each < count; ++each) {
        listed.push_back({2L * (count - each), 'a'});
        arrived.push_back({2L * each + 1, 'b'});
    }
    listed = newest_first::merged(listed, arrived, counted);
    while (!listed.empty()) {
        // Copied, because the erase below destroys the element.
        const Letter oldest = listed.back();
        const auto place = newest_first::indexOf(listed, oldest.time, counted, [](const Letter&) { return true; });
        listed.erase(listed.begin() + place);
    }
    return reads;
}

TEST(NewestFirst, AReplyOfManyLettersAndTheirClaimsCostInProportionToTheirCount)
{
    const long small = timesReadFor(500);
    const long large = timesReadFor(8000);
    // Without any reads, the bound below would hold while measuring nothing.
    EXPECT_GT(small, 0);
    // Sixteen times the letters may cost 24 times the reads, which leaves room for the logarithm
    // of sorting and searching (about 23 times) but not for quadratic work, at 256 times.
    EXPECT_LE(large, 24 * small) << small << " reads for 500 letters, " << large << " for 8000";
}

} // namespace
} // namespace tarrowind
