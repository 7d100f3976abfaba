#pragma once

#include <cstdint>
#include <optional>
#include <utility>

namespace tarrowind {

/// What the pictures decoded from files hold together, in memory or on the GPU, against one budget for the whole
/// process. Every asset manager and image loader takes its share before it decodes, weighed from the pictures'
/// headers, and a texture page gives its share back when it is freed. Any thread may use it.
class PictureMemory {
public:
    /// 224 MiB at one pixel a point: the largest load that its bound lets in (`MOST_IN_ONE_LOAD`) beside all that the
    /// sample world's game holds at its peak, 112 MiB (the map with a screen's pack over it), and room for that to grow
    /// by a seventh. So a load made to cost the most is refused itself, or leaves room for every honest load beside it.
    static constexpr std::uint64_t BUDGET = std::uint64_t(224) << 20;
    /// What the pictures of one load, or one picture that an image loader shows, may take at one pixel a point: 96 MiB,
    /// nearly half as much again as the largest of the sample world, the map's 66 MiB.
    static constexpr std::uint64_t MOST_IN_ONE_LOAD = std::uint64_t(96) << 20;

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
        /// So many bytes of this share, or all that it has, as a share of their own.
        Charge split(std::uint64_t bytes);

    private:
        friend class PictureMemory;

        explicit Charge(std::uint64_t bytes) : _bytes(bytes) {}
        void release();

        std::uint64_t _bytes = 0;
    };

    /// What a picture of so many pixels takes once decoded, a third more with its mip-maps.
    static std::uint64_t bytesOf(std::uint64_t pixels, bool mipMaps);

    /// The bound that a reservation met.
    enum class Bound { OneLoad, Budget };

    /// Empty when the bytes are more than one load may take, or would take what is held past the budget; `met`, when
    /// given, then says which.
    static std::optional<Charge> reserve(std::uint64_t bytes, Bound* met = nullptr);

    static std::uint64_t held();
    /// `BUDGET` at one pixel a point, four times as much at two.
    static std::uint64_t budget();
    /// `MOST_IN_ONE_LOAD` at one pixel a point, four times as much at two.
    static std::uint64_t mostInOneLoad();
    /// The pixels per point of the art that the device shows.
    static void setPixelsPerPoint(double scale);
    /// The most held at once since the process started, or since the last call to this.
    static std::uint64_t takeMostHeld();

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
