#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>

#ifdef __SANITIZE_ADDRESS__
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*onAllocated)(const volatile void*, std::size_t),
                                                         void (*onFreed)(const volatile void*));
extern "C" std::size_t __sanitizer_get_allocated_size(const volatile void* memory);
#endif

namespace tarrowind {

/// The most heap memory that was held at once, in every thread, while one of these lived, beyond what was held when
/// it was made: what a decoder really took, whatever its input claimed. Only the address sanitizer tells of each
/// allocation; in other builds nothing is measured.
class HeapPeak {
public:
    HeapPeak()
    {
#ifdef __SANITIZE_ADDRESS__
        static const bool installed = __sanitizer_install_malloc_and_free_hooks(&onAllocated, &onFreed) != 0;
        _isMeasured = installed;
#endif
        held().store(0);
        peak().store(0);
        watching().store(true);
    }

    HeapPeak(const HeapPeak&) = delete;
    HeapPeak& operator=(const HeapPeak&) = delete;
    ~HeapPeak()
    {
        watching().store(false);
    }

    bool isMeasured() const
    {
        return _isMeasured;
    }
    std::size_t megabytes() const
    {
        return static_cast<std::size_t>(peak().load() >> 20);
    }

private:
    static std::atomic<bool>& watching()
    {
        static std::atomic<bool> value = false;
        return value;
    }
    static std::atomic<std::int64_t>& held()
    {
        static std::atomic<std::int64_t> value = 0;
        return value;
    }
    static std::atomic<std::int64_t>& peak()
    {
        static std::atomic<std::int64_t> value = 0;
        return value;
    }

    static void onAllocated(const volatile void* /*memory*/, std::size_t size)
    {
        if (!watching().load(std::memory_order_relaxed))
            return;
        const std::int64_t now = held().fetch_add(std::int64_t(size)) + std::int64_t(size);
        for (std::int64_t most = peak().load(); now > most && !peak().compare_exchange_weak(most, now);) {
        }
    }

    static void onFreed(const volatile void* memory)
    {
#ifdef __SANITIZE_ADDRESS__
        if (watching().load(std::memory_order_relaxed))
            held().fetch_sub(std::int64_t(__sanitizer_get_allocated_size(memory)));
#else
        (void)memory;
#endif
    }

    bool _isMeasured = false;
};

} // namespace tarrowind
