#pragma once

#include "rules/formula/MathParser.h"

#include <initializer_list>

namespace tarrowind::proto {
struct FormulaExpressionTO;
}

namespace tarrowind::rules {

/// A formula of the content, compiled once.
class FormulaExpression {
public:
    /// Throws `std::runtime_error` for a formula that does not compile.
    explicit FormulaExpression(const proto::FormulaExpressionTO& formula);
    FormulaExpression(std::string_view name, std::string_view expression, std::string_view variables);

    /// The declared names, in order and as written.
    const std::vector<std::string>& variables() const { return _variables; }

    /// Takes one value for each of `variables()`; any other number of values gives NaN.
    double calculate(std::span<const double> values) const;
    double calculate(std::initializer_list<double> values) const;

private:
    std::vector<std::string> _variables;
    MathParser _parser;
    CompiledObject _compiled;
};

} // namespace tarrowind::rules
