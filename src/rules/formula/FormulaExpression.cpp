/*
 * Compiles an expression when it is built and evaluates the stored result on each call, matching
 * values to variables by position. A failed compilation throws, so an object that exists can be
 * evaluated.
 */
#include "rules/formula/FormulaExpression.h"

#include "proto/Formulas.h"

#include <fmt/format.h>

#include <ranges>
#include <stdexcept>

namespace tarrowind::rules {

namespace {

// Names are not trimmed: "base, level" gives a second name that begins with a blank.
std::vector<std::string> splitVariables(std::string_view text)
{
    std::vector<std::string> names;
    for (const auto name : std::views::split(text, ','))
        names.emplace_back(name.begin(), name.end());
    return names;
}

} // namespace

FormulaExpression::FormulaExpression(const proto::FormulaExpressionTO& formula)
    : FormulaExpression(formula.name, formula.expression, formula.variables)
{
}

// Each member is built from the one before it, so their order of declaration in the class must
// stay as it is.
FormulaExpression::FormulaExpression(std::string_view name, std::string_view expression, std::string_view variables)
    : _variables(splitVariables(variables)), _parser(_variables), _compiled(_parser.doCompile(expression))
{
    if (_compiled.errorStatus != 0)
        throw std::runtime_error(fmt::format("Error with expression {} : {}", name, _compiled.errorMes));
}

double FormulaExpression::calculate(std::span<const double> values) const
{
    return _parser.doEval(_compiled.polishArray, values);
}

double FormulaExpression::calculate(std::initializer_list<double> values) const
{
    return calculate(std::span(values));
}

} // namespace tarrowind::rules
