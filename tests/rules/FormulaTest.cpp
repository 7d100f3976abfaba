#include "rules/formula/FormulaExpression.h"

#include <gmock/gmock.h>

#include <cmath>
#include <numbers>

namespace tarrowind::rules {

TEST(Formula, EvaluatesWithItsOwnBindingRules)
{
    const std::pair<const char*, double> cases[] = {
        {"A + B", 5},
        {"a-b+c", 6},
        {"10-2-3", 5},
        {"a--b", 5},
        {"--b", 3},
        {"-(-a)", 2},
        {"-2^2", -4},
        {"2^3^2", 512},
        {"2^(-1)", 0.5},
        {"2^-b^2", 1.0 / 512},
        {"0.1*b/c", 0.1 * (3.0 / 7)},
        {"0.1+0.2-0.3", 0.1 + (0.2 - 0.3)},
        {"clamp(15,0,10)+clamp(-b,0,10)", 10},
        {"round(2.5)*round(-2.5)", -6},
        {"max(a,b)*min(b,c)", 9},
        {"sqrt(max(a,4))^2", 4},
        {"5.+.5", 5.5},
        {"e", std::numbers::e},
    };
    for (const auto& [expression, value] : cases)
        EXPECT_EQ(FormulaExpression("f", expression, "a,B,c,e").calculate({2, 3, 7, 5}), value) << expression;
}

TEST(Formula, GivesNaNWhenItCannotAnswer)
{
    const FormulaExpression sum("sum", "atk+def", "Atk,Def");
    EXPECT_THAT(sum.variables(), testing::ElementsAre("Atk", "Def"));
    EXPECT_TRUE(std::isnan(sum.calculate({1})));
    EXPECT_TRUE(std::isnan(sum.calculate({1, 2, 3})));
    EXPECT_TRUE(std::isnan(FormulaExpression("blank", " ", "").calculate({})));
    EXPECT_TRUE(std::isnan(FormulaExpression("root", "max(1,sqrt(-1))", "").calculate({})));
}

TEST(Formula, NamesTheFirstFault)
{
    const std::pair<const char*, std::string> cases[] = {
        {"a\t", "Unknown characters."},
        {"((a)", "Mismatched parenthesis."},
        {")(", "Mismatched parenthesis at position number 2"},
        {"a---b", "No need for so many minuses."},
        {"plus(1,2)", "Unknown function: plus. Functions with 2 parameters are 'max' and 'min' only."},
        {"sin", "'(' expected at position 3."},
        {"max(a)", "Two arguments expected for function at position 0."},
        {"1+max(a,clamp(b,1,2))", "Two arguments expected for function at position 2."},
        {"2a", "Operator expected at position 1."},
        {"a2", "Operator expected at position 1."},
        {"x", "Unknown entries at position 0."},
        {"(a)(b)", "Entries expected at position 3."},
        {"a+", "Entries expected at position 2."},
        {"*a", "Entries expected at position 1."},
        {",a", "Stray comma at position 0."},
        {"2^--3", "Error at ^ number 1 from the end."},
        {"max(min(a,b))", "Check number of arguments in your functions."},
        {"sin(a,b)", ""},
        {"1.2.3", ""},
    };
    for (const auto& [expression, detail] : cases) {
        const auto compile = [text = expression] { FormulaExpression("f", text, "a,b"); };
        EXPECT_THAT(compile,
                    testing::ThrowsMessage<std::runtime_error>("Error with expression f : Syntax error. " + detail));
    }
}

} // namespace tarrowind::rules
