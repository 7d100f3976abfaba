#pragma once

#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tarrowind::rules {

struct MathFunction;

/// One step of a compiled formula, which runs on a stack of reals.
struct ProgramEntry {
    enum class Kind { Number, Constant, Variable, Function };

    Kind kind = Kind::Number;
    double number = 0;
    std::size_t variable = 0;
    const MathFunction* function = nullptr;
};

/// The outcome of one compilation: a program, or a message and status 1.
struct CompiledObject {
    std::vector<ProgramEntry> polishArray;
    std::string errorMes;
    int errorStatus = 0;
};

/// Compiles and evaluates the content's formulas. Binding, tightest first: ^ (from the right), unary
/// minus, /, *, -, +. So a*b/c is a*(b/c), and the content's results depend on that to the last bit.
class MathParser {
public:
    explicit MathParser(const std::vector<std::string>& variableNames);

    /// Never throws: a fault is in the result.
    CompiledObject doCompile(std::string_view expression) const;

    /// NaN for an empty program, or unless there is one value for each variable.
    double doEval(std::span<const ProgramEntry> program, std::span<const double> values) const;

    static double clamp(double x, double low, double high);

private:
    std::vector<ProgramEntry> buildProgram(std::string_view calls) const;

    std::size_t _variableCount = 0;
    std::map<std::string, std::size_t, std::less<>> _variables;
};

} // namespace tarrowind::rules
