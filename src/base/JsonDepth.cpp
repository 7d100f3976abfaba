#include "base/JsonDepth.h"

namespace tarrowind {

bool jsonNestsWithin(std::string_view text, int maxDepth)
{
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    for (const char c : text) {
        if (inString) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
            continue;
        }
        switch (c) {
        case '"': inString = true; break;
        case '[':
        case '{':
            if (++depth > maxDepth)
                return false;
            break;
        case ']':
        case '}':
            // A stray closer is the parser's to refuse; it must not let later openers through.
            if (depth > 0)
                --depth;
            break;
        default: break;
        }
    }
    return true;
}

} // namespace tarrowind
