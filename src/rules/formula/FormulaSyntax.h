#pragma once

#include <map>
#include <string>
#include <string_view>

namespace tarrowind::rules {

/// A formula's variables by name, each to the place of its first naming.
using FormulaVariables = std::map<std::string, std::size_t, std::less<>>;

struct MathFunction {
    std::string_view name;
    std::size_t arity;
    /// False for the five that only stand for an operator.
    bool writable;
    double (*apply)(double, double, double);
};

const MathFunction* findMathFunction(std::string_view name);

/// Ends a compilation. It never leaves `MathParser`.
struct FormulaSyntaxError {
    std::string detail;
};

constexpr bool isFormulaLetter(char c)
{
    return c >= 'a' && c <= 'z';
}

constexpr bool isFormulaDigit(char c)
{
    return (c >= '0' && c <= '9') || c == '.';
}

/// The word, number or single operator that begins at `start`.
std::string_view formulaTokenAt(std::string_view text, std::size_t start);

/// Throws the first fault of a lower-case text without blanks.
void checkFormulaSyntax(std::string_view text, const FormulaVariables& variables);

/// Turns every operator of a checked text into a call: "a+b*c" becomes "plus(a,mul(b,c))".
std::string rewriteAsCalls(std::string text);

} // namespace tarrowind::rules
