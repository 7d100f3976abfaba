/*
 * Decides whether a formula's text may be compiled, and throws at the first fault it meets. Checks
 * of the whole text come first: known characters, paired parentheses, no run of three minuses.
 * Then the text is walked token by token, each judged by itself and by the single characters on
 * either side. The walk leans on the earlier checks, so their order matters. `formulaTokenAt` also
 * cuts the rewritten text in `MathParser::buildProgram`, so a change to it reaches both.
 */
#include "rules/formula/FormulaSyntax.h"

#include <fmt/format.h>

#include <algorithm>
#include <vector>

namespace tarrowind::rules {

namespace {

constexpr std::string_view OPERATORS = "^*+-/(),";
// Marks the edge of the text. No real neighbour can equal it, since '\0' is refused as an unknown
// character before the walk begins.
constexpr char NO_CHARACTER = '\0';

bool isOneOf(char c, std::string_view set)
{
    return set.find(c) != std::string_view::npos;
}

// Positions count from 0 in the text without blanks: an unknown x in "2 + x" is reported at
// position 2.
[[noreturn]] void failAt(std::string_view fault, std::size_t position)
{
    throw FormulaSyntaxError{fmt::format("{} at position {}.", fault, position)};
}

void checkParentheses(std::string_view text)
{
    if (std::ranges::count(text, '(') != std::ranges::count(text, ')'))
        throw FormulaSyntaxError{"Mismatched parenthesis."};

    // With equal counts, a ")" without its "(" leaves a "(" without its ")".
    std::vector<std::size_t> open;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '(')
            open.push_back(i);
        else if (text[i] == ')' && !open.empty())
            open.pop_back();
    }
    // The leftmost one left open, counted from 1: "a)(b" gives 3.
    if (!open.empty())
        throw FormulaSyntaxError{fmt::format("Mismatched parenthesis at position number {}", open.front() + 1)};
}

/// One token, and what may stand on either side of it.
class TokenCheck {
public:
    TokenCheck(std::string_view text, std::size_t start)
        : _text(text), _token(formulaTokenAt(text, start)), _start(start), _end(start + _token.size()),
          _before(start > 0 ? text[start - 1] : NO_CHARACTER), _after(_end < text.size() ? text[_end] : NO_CHARACTER)
    {
    }

    std::size_t end() const { return _end; }

    void run(const FormulaVariables& variables) const
    {
        // Functions go first, since their names are letters too and `checkName` would refuse them.
        if (const auto* function = findMathFunction(_token))
            checkCall(*function);
        else if (isFormulaLetter(_token[0]))
            checkName(variables);
        else if (isFormulaDigit(_token[0]))
            checkValue();
        else
            checkOperator(_token[0]);
    }

private:
    void checkCall(const MathFunction& function) const
    {
        if (!function.writable) {
            throw FormulaSyntaxError{
                fmt::format("Unknown function: {}. Functions with 2 parameters are 'max' and 'min' only.", _token)};
        }
        if (_after != '(')
            failAt("'(' expected", _end);
        if (function.arity > 1 && commasInCall() != function.arity - 1)
            failAt("Two arguments expected for function", _start);
        checkOperatorBefore();
    }

    /// Those of nested calls count too.
    std::size_t commasInCall() const
    {
        std::size_t commas = 0;
        int depth = 0;
        // Begins at the '(' that `checkCall` has made sure of. With another character there, the
        // depth would still be 0 and the loop would stop at once.
        for (const char c : _text.substr(_end)) {
            commas += c == ',';
            depth += (c == '(') - (c == ')');
            if (depth == 0)
                break;
        }
        return commas;
    }

    void checkName(const FormulaVariables& variables) const
    {
        if (_token != "e" && _token != "pi" && !variables.contains(_token))
            failAt("Unknown entries", _start);
        checkValue();
    }

    void checkValue() const
    {
        checkOperatorBefore();
        // A value may not touch another value or a '(': "2x" and "2(x)" are refused, not read as
        // products.
        if (_after != NO_CHARACTER && !isOneOf(_after, "^*+-/),"))
            failAt("Operator expected", _end);
    }

    void checkOperatorBefore() const
    {
        if (_before != NO_CHARACTER && !isOneOf(_before, "^*+-/(,"))
            failAt("Operator expected", _start - 1);
    }

    void checkOperator(char symbol) const
    {
        const bool isFirst = _before == NO_CHARACTER;
        const bool isLast = _after == NO_CHARACTER;
        // '-' and '(' may begin an operand, so "2*-3" and "2*(3)" fit. The end of the text passes
        // this test too, hence the separate `isLast`; '(' does without it, as `checkParentheses`
        // has ruled out a '(' at the end.
        const bool operandFollows = !isOneOf(_after, "^*+/),");
        bool fits = false;
        switch (symbol) {
        case '(': fits = operandFollows; break;
        case ')': fits = isLast || isOneOf(_after, "^*+-,/)"); break;
        case ',':
            if (isFirst || isLast)
                failAt("Stray comma", _start);
            fits = operandFollows && !isOneOf(_before, "^*+-,/(");
            break;
        case '-': fits = !isLast && operandFollows; break;
        default: fits = !isLast && operandFollows && !isFirst && !isOneOf(_before, "+*^/(,");
        }
        if (!fits)
            failAt("Entries expected", _end);
    }

    // `_end` is worked out from `_token`, and `_after` from `_end`, so these must stay declared in
    // this order.
    std::string_view _text;
    std::string_view _token;
    std::size_t _start;
    std::size_t _end;
    char _before;
    char _after;
};

} // namespace

std::string_view formulaTokenAt(std::string_view text, std::size_t start)
{
    // `start` must lie inside the text, as the first character is read unasked. Dots belong to a
    // run of digits, so "1.2.3" is one token.
    text.remove_prefix(start);
    for (const auto isOfRun : {isFormulaLetter, isFormulaDigit}) {
        if (isOfRun(text[0]))
            return {text.begin(), std::ranges::find_if_not(text, isOfRun)};
    }
    return text.substr(0, 1);
}

void checkFormulaSyntax(std::string_view text, const FormulaVariables& variables)
{
    const auto isKnown = [](char c) { return isFormulaLetter(c) || isFormulaDigit(c) || isOneOf(c, OPERATORS); };
    if (!std::ranges::all_of(text, isKnown))
        throw FormulaSyntaxError{"Unknown characters."};
    checkParentheses(text);
    if (text.find("---") != std::string_view::npos)
        throw FormulaSyntaxError{"No need for so many minuses."};

    for (std::size_t position = 0; position < text.size();) {
        const TokenCheck token(text, position);
        token.run(variables);
        position = token.end();
    }
}

} // namespace tarrowind::rules
