/*
 * Compiles a formula into a list of steps and runs that list on a stack. `doCompile` normalises
 * the text, has it checked and rewritten as nested calls, and `buildProgram` stores the tokens of
 * those calls in reverse, so that arguments come before their function. `dryRun` then proves that
 * the stack works out, and `doEval` relies on that proof instead of testing the stack again. Both
 * run functions through `applyTo`, and the steps point into the one static table of functions.
 */
#include "rules/formula/MathParser.h"

#include "base/Numbers.h"
#include "rules/formula/FormulaSyntax.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tarrowind::rules {

namespace {

// All share one signature, and `applyTo` passes 0 for the parameters beyond the arity. "max" and
// "min" test for NaN themselves because std::max(1, NaN) would give 1 and hide it.
constexpr MathFunction MATH_FUNCTIONS[] = {
    {"sin", 1, true, [](double x, double, double) { return std::sin(x); }},
    {"cos", 1, true, [](double x, double, double) { return std::cos(x); }},
    {"tan", 1, true, [](double x, double, double) { return std::tan(x); }},
    {"asin", 1, true, [](double x, double, double) { return std::asin(x); }},
    {"acos", 1, true, [](double x, double, double) { return std::acos(x); }},
    {"atan", 1, true, [](double x, double, double) { return std::atan(x); }},
    {"ln", 1, true, [](double x, double, double) { return std::log(x); }},
    {"sqrt", 1, true, [](double x, double, double) { return std::sqrt(x); }},
    {"abs", 1, true, [](double x, double, double) { return std::abs(x); }},
    {"ceil", 1, true, [](double x, double, double) { return std::ceil(x); }},
    {"floor", 1, true, [](double x, double, double) { return std::floor(x); }},
    {"round", 1, true, [](double x, double, double) { return roundHalfUp(x); }},
    {"max", 2, true, [](double a, double b, double) { return std::isunordered(a, b) ? NaN : std::max(a, b); }},
    {"min", 2, true, [](double a, double b, double) { return std::isunordered(a, b) ? NaN : std::min(a, b); }},
    {"plus", 2, false, [](double a, double b, double) { return a + b; }},
    {"minus", 2, false, [](double a, double b, double) { return a - b; }},
    {"mul", 2, false, [](double a, double b, double) { return a * b; }},
    {"div", 2, false, [](double a, double b, double) { return a / b; }},
    {"pow", 2, false, [](double a, double b, double) { return std::pow(a, b); }},
    {"clamp", 3, true, [](double x, double low, double high) { return MathParser::clamp(x, low, high); }},
};

// Touches ASCII letters only, whatever the locale. Variable names and formulas both pass through
// it, which makes their match blind to case.
std::string lowerCased(std::string_view text)
{
    std::string result(text);
    std::ranges::transform(result, result.begin(), [](char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; });
    return result;
}

/// The first value popped is the first argument.
void applyTo(std::vector<double>& stack, const MathFunction& function)
{
    // The stack must hold at least `arity` values, since nothing here tests for an empty one. For
    // minus(5,3) it holds 3 below 5, so 5 is popped into the first place and the result is 2.
    double arguments[3] = {};
    for (std::size_t i = 0; i < function.arity; ++i) {
        arguments[i] = stack.back();
        stack.pop_back();
    }
    stack.push_back(function.apply(arguments[0], arguments[1], arguments[2]));
}

/// Runs the program with harmless stand-ins, so that only its shape and its literals can fail.
void dryRun(std::span<const ProgramEntry> program)
{
    // Indexed by arity less one. The real functions could give NaN for a sound formula: with 1 for
    // each variable, ln(x-2) is NaN, though it has a value at x = 3.
    constexpr std::string_view STAND_INS[] = {"sin", "plus", "clamp"};
    std::vector<double> stack;
    for (const auto& entry : program) {
        if (entry.kind != ProgramEntry::Kind::Function)
            stack.push_back(entry.kind == ProgramEntry::Kind::Number ? entry.number : 1);
        else if (stack.size() < entry.function->arity)
            throw FormulaSyntaxError{"Check number of arguments in your functions."};
        else
            applyTo(stack, *findMathFunction(STAND_INS[entry.function->arity - 1]));
    }
    // A value left over belongs to no function. The size is tested first, so `front` is not
    // reached on an empty stack.
    if (stack.size() != 1 || std::isnan(stack.front()))
        throw FormulaSyntaxError{};
}

} // namespace

const MathFunction* findMathFunction(std::string_view name)
{
    const auto* found = std::ranges::find(MATH_FUNCTIONS, name, &MathFunction::name);
    return found == std::end(MATH_FUNCTIONS) ? nullptr : found;
}

// The count is that of the names given, not of the distinct ones: for "a" and "A" both formulas
// and map know one variable, yet `doEval` still wants two values.
MathParser::MathParser(const std::vector<std::string>& variableNames) : _variableCount(variableNames.size())
{
    // A name given twice stands for its first place.
    for (std::size_t i = 0; i < variableNames.size(); ++i)
        _variables.emplace(lowerCased(variableNames[i]), i);
}

CompiledObject MathParser::doCompile(std::string_view expression) const
{
    auto text = lowerCased(expression);
    // Must precede the check, which looks at direct neighbours. Only the space goes: "1 2" becomes
    // 12, while a tab is refused as an unknown character.
    std::erase(text, ' ');
    if (text.empty())
        return {};

    try {
        checkFormulaSyntax(text, _variables);
        // The rewriting must come after the check, which would refuse the names it brings in, such
        // as "plus", as not writable.
        auto program = buildProgram(rewriteAsCalls(std::move(text)));
        dryRun(program);
        return {.polishArray = std::move(program)};
    } catch (const FormulaSyntaxError& error) {
        return {.errorMes = "Syntax error. " + error.detail, .errorStatus = 1};
    }
}

double MathParser::doEval(std::span<const ProgramEntry> program, std::span<const double> values) const
{
    if (program.empty() || values.size() != _variableCount)
        return NaN;

    std::vector<double> stack;
    stack.reserve(program.size());
    for (const auto& entry : program) {
        if (entry.kind == ProgramEntry::Kind::Function)
            applyTo(stack, *entry.function);
        else
            stack.push_back(entry.kind == ProgramEntry::Kind::Variable ? values[entry.variable] : entry.number);
    }
    // Exactly one value is left for a program that `dryRun` has passed.
    return stack.front();
}

double MathParser::clamp(double x, double low, double high)
{
    // A NaN `x` fails both comparisons and comes back as it is. With crossed bounds, where
    // std::clamp is undefined, `low` is tested first: clamp(4, 5, 3) is 5.
    if (x < low)
        return low;
    return x > high ? high : x;
}

std::vector<ProgramEntry> MathParser::buildProgram(std::string_view calls) const
{
    using Kind = ProgramEntry::Kind;
    std::vector<ProgramEntry> program;
    for (std::size_t position = 0; position < calls.size();) {
        const auto token = formulaTokenAt(calls, position);
        position += token.size();

        if (const auto* function = findMathFunction(token)) {
            program.push_back({.kind = Kind::Function, .function = function});
        } else if (token == "e" || token == "pi") {
            // Looked up ahead of the variables, so a variable named "e" or "pi" is not reached.
            program.push_back({.kind = Kind::Constant, .number = token == "e" ? std::numbers::e : std::numbers::pi});
        } else if (isFormulaLetter(token[0])) {
            const auto variable = _variables.find(token);
            if (variable == _variables.end())
                throw FormulaSyntaxError{};
            program.push_back({.kind = Kind::Variable, .variable = variable->second});
        } else if (isFormulaDigit(token[0])) {
            program.push_back({.kind = Kind::Number, .number = parseNumber(token)});
        }
    }
    // Parentheses and commas were dropped above, as each function's arity is fixed.
    // "plus(a,mul(b,c))" is now c, b, mul, a, plus; with 1, 2 and 3 for a, b and c, mul leaves 6
    // and plus 7.
    std::ranges::reverse(program);
    return program;
}

} // namespace tarrowind::rules
