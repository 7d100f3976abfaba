// The preferences file: whatever can be read can be written and read again.

#include "base/Amf3.h"
#include "fuzz/Fuzz.h"
#include "game/transfer/LocalStorage.h"

namespace tarrowind {

void fuzz(std::string_view input)
{
    LocalStorage::Preferences preferences;
    try {
        preferences = LocalStorage::decodePreferences(asBytes(input));
    } catch (const amf3::FormatError&) {
        return;
    }
    const auto rewritten = LocalStorage::encodePreferences(preferences);
    require(LocalStorage::decodePreferences(rewritten) == preferences, "a store keeps every other preference");
}

} // namespace tarrowind
