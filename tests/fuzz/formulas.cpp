// The formula compiler: whatever it accepts must also run.

#include "fuzz/Fuzz.h"
#include "rules/formula/MathParser.h"

namespace tarrowind {

void fuzz(std::string_view input)
{
    const rules::MathParser parser({"a", "b", "level"});
    const auto compiled = parser.doCompile(input);
    if (compiled.errorStatus != 0) {
        require(compiled.polishArray.empty(), "a refused formula leaves no program");
        require(compiled.errorMes.starts_with("Syntax error. "), "a refusal says so");
        return;
    }
    // One value for each of the parser's names, in the same order, so `level` is 30.
    const double values[] = {2, -0.5, 30};
    // The result is dropped: what counts is that evaluation returns, as nothing here catches an
    // exception.
    parser.doEval(compiled.polishArray, values);
}

} // namespace tarrowind
