#include "base/Object.h"

#include <gmock/gmock.h>

#include <cstdlib>

namespace {

/// Most tests run no loop, so the end of a test stands for the end of a turn.
class EndOfTurn : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo&) override { tarrowind::freeReleased(); }
};

} // namespace

/// Keeps the GL driver loaded between platforms. Once unloaded, its statics would look like leaks.
extern "C" int dlclose(void*) noexcept
{
    return 0;
}

#ifdef __SANITIZE_ADDRESS__
/// Fontconfig keeps memory where the leak checker cannot see it, and so does the session bus's library, which a
/// desktop's display brings in.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\nleak:libdbus-1.so";
}

/// GCC 12's runtime guesses the size of a loaded library's thread-local block from its address. Now and then it guesses
/// wrong, and the leak check crashes. The blocks are still scanned, as memory of the dynamic linker.
extern "C" const char* __asan_default_options()
{
    return "intercept_tls_get_addr=0";
}
#endif

int main(int argc, char** argv)
{
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("ALSOFT_DRIVERS", "null", 1);
    testing::InitGoogleMock(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new EndOfTurn);
    return RUN_ALL_TESTS();
}
