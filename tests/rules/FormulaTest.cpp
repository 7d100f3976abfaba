/*
 * Pins down the formula language from text to number: how operators bind, which calls a text is
 * rewritten into, how names meet values and which message a faulty text gives. `FormulaExpression`
 * takes a name for its messages, the text and a comma-separated list of variables, and `calculate`
 * takes the values in that list's order. Bad syntax throws on construction, while a formula that
 * compiles but has no answer gives NaN.
 */
#include "rules/formula/FormulaExpression.h"
#include "rules/formula/FormulaSyntax.h"

#include <gmock/gmock.h>

#include <cmath>
#include <numbers>
#include <string>

namespace tarrowind::rules {

// Division binds tighter than multiplication and minus tighter than plus, unlike ordinary
// arithmetic. So `0.1*b/c` is 0.1 * (3/7), which can differ in the last bits from (0.1*3)/7, and
// the exact comparison depends on that order. The two halves rounded give -6, which neither
// rounding away from zero (3 * -3 = -9) nor rounding to even (2 * -2 = -4) would. Names ignore
// case, and `e` stays Euler's number although a variable of that name is given 5.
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

// The calls that a checked text becomes, as stored content has always been read.
TEST(Formula, RewritesOperatorsAsCallsByItsBindingRules)
{
    const std::pair<const char*, const char*> cases[] = {
        {"a", "a"},
        {"a+b*c", "plus(a,mul(b,c))"},
        {"a*b/c", "mul(a,div(b,c))"},
        {"a/b*c", "mul(div(a,b),c)"},
        {"a+b-c", "plus(a,minus(b,c))"},
        {"10-2-3", "minus(minus(10,2),3)"},
        {"a--b", "minus(a,minus(0,b))"},
        {"--b", "minus(0,minus(0,b))"},
        {"-(-a)", "minus(0,(minus(0,a)))"},
        {"-2^2", "minus(0,pow(2,2))"},
        {"2^3^2", "pow(2,pow(3,2))"},
        {"2^-b^2", "pow(2,minus(0,pow(b,2)))"},
        {"2^(-1)", "pow(2,(minus(0,1)))"},
        {"a^-b*c", "mul(pow(a,minus(0,b)),c)"},
        {"-a/b", "div(minus(0,a),b)"},
        {"(a,b)+c", "plus((a,b),c)"},
        {"sin(a,b)", "sin(a,b)"},
        {"clamp(15,0,10)+clamp(-b,0,10)", "plus(clamp(15,0,10),clamp(minus(0,b),0,10))"},
        {"sqrt(max(a,4))^2", "pow(sqrt(max(a,4)),2)"},
        {"5.+.5", "plus(5.,.5)"},
        {"floor(level*1.5+(atk-def)/2)^2", "pow(floor(plus(mul(level,1.5),div((minus(atk,def)),2))),2)"},
    };
    for (const auto& [text, calls] : cases)
        EXPECT_EQ(rewriteAsCalls(text), calls) << text;
}

TEST(Formula, CompilesLongAndDeepFormulas)
{
    std::string sum = "a";
    std::string nested = "a";
    for (int i = 0; i < 4000; ++i) {
        sum += "+b*2-a/2";
        nested = "sin(" + nested + "*1)^1";
    }
    // Each round adds 3*2 - 2/2 = 5, so the sum is 20002, and as its steps are exact in a double,
    // plain equality holds.
    EXPECT_EQ(FormulaExpression("sum", sum, "a,b").calculate({2, 3}), 2 + 4000 * (3 * 2 - 2 / 2.0));
    // The `*1` and `^1` leave the value as it is and only deepen the nesting, so the result is
    // 4000 sines in a row.
    EXPECT_DOUBLE_EQ(FormulaExpression("nested", nested, "a").calculate({0.5}), [] {
        double x = 0.5;
        for (int i = 0; i < 4000; ++i)
            x = std::sin(x);
        return x;
    }());
}

// Names ignore case, so `B` and `b` are one variable: 5 - 1 = 4, where taking the last value would
// give 5 - 9 = -4.
TEST(Formula, BindsANameGivenTwiceToItsFirstValue)
{
    EXPECT_EQ(FormulaExpression("twice", "a-b", "a,B,b").calculate({5, 1, 9}), 4);
}

TEST(Formula, GivesNaNWhenItCannotAnswer)
{
    const FormulaExpression sum("sum", "atk+def", "Atk,Def");
    EXPECT_THAT(sum.variables(), testing::ElementsAre("Atk", "Def"));
    EXPECT_TRUE(std::isnan(sum.calculate({1})));
    EXPECT_TRUE(std::isnan(sum.calculate({1, 2, 3})));
    EXPECT_TRUE(std::isnan(FormulaExpression("blank", " ", "").calculate({})));
    // The NaN of the root has to pass through `max`; a plain `std::max(1, NaN)` would return 1 and
    // hide it.
    EXPECT_TRUE(std::isnan(FormulaExpression("root", "max(1,sqrt(-1))", "").calculate({})));
}

// The matcher compares the whole message, so an empty detail means that nothing follows "Syntax
// error. ". `sin(a,b)` is such a case: `rewriteAsCalls` takes it, but compiling it fails. For a
// wrong argument count the position is where the function's name starts, counted from 0, as in
// `1+max(...)` at 2.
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
        {"2^--3^a", "Error at ^ number 2 from the end."},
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
