/*
 * Replaces the expressions in a text by their values, giving each to an Evaluator of its own. Its
 * methods from choice down to operand stand for one level of precedence each and call the next
 * tighter one, and all of them eat from the front of the same rest of the text, so the order of
 * calls is the order of reading. Values travel as text and become numbers only where an operator
 * needs them. Since parsing and evaluating are one, every operand is evaluated, even where its
 * value is not used.
 */
#include "asset-builder/language/Expression.h"

#include <cmath>
#include <stdexcept>

namespace tarrowind::assetbuilder {
namespace {

/// Evaluates while it parses, a function for each level of precedence.
class Evaluator {
public:
    Evaluator(std::string_view text, const Variables& variables, const MoreFunctions& more)
        : _rest(text), _variables(variables), _more(more)
    {
    }

    std::string evaluate()
    {
        auto value = choice();
        skipBlanks();
        // Anything left over is an error: in {1 2} the 1 is read as the value and the 2 is
        // reported.
        if (!_rest.empty())
            throw std::runtime_error("unexpected '" + std::string(_rest) + "'");
        return value;
    }

private:
    static std::string truth(bool value) { return value ? "1" : "0"; }

    std::string choice()
    {
        auto condition = either();
        if (!accept("?"))
            return condition;
        // Both branches are read whatever the condition says, as the text after them could not be
        // reached otherwise, so an error in the branch not taken still throws. The recursion
        // groups a ? b : c ? d : e to the right.
        auto whenTrue = choice();
        expect(":");
        auto whenFalse = choice();
        return isTrue(condition) ? whenTrue : whenFalse;
    }

    std::string either()
    {
        auto value = both();
        // The new operand stands left of the ||, where it is always evaluated. Were value first, a
        // true one would skip the call and leave the operand unread. The blank is part of the
        // token, so a name such as orange is not taken for an operator.
        while (accept("or "))
            value = truth(isTrue(both()) || isTrue(value));
        return value;
    }

    std::string both()
    {
        auto value = comparison();
        while (accept("and "))
            value = truth(isTrue(comparison()) && isTrue(value));
        return value;
    }

    std::string comparison()
    {
        auto left = sum();
        // Equality compares texts, not numbers: 1.0 == 1 is false, but 1.0 + 0 == 1 is true, since
        // a sum is written anew as 1. The two-character tokens must be tried before > and <, which
        // would otherwise take their first character and leave the = behind.
        if (accept("=="))
            return truth(left == sum());
        if (accept("!="))
            return truth(left != sum());
        if (accept(">="))
            return truth(toNumber(left) >= toNumber(sum()));
        if (accept("<="))
            return truth(toNumber(left) <= toNumber(sum()));
        if (accept(">"))
            return truth(toNumber(left) > toNumber(sum()));
        if (accept("<"))
            return truth(toNumber(left) < toNumber(sum()));
        return left;
    }

    std::string sum()
    {
        auto value = product();
        // The loop groups from the left: 10 - 4 - 3 is 3. Each step goes through toText, which
        // rounds to four places, and so does each step of a product: 1 / 3 * 3 is 0.9999.
        while (true) {
            if (accept("+"))
                value = toText(toNumber(value) + toNumber(product()));
            else if (accept("-"))
                value = toText(toNumber(value) - toNumber(product()));
            else
                return value;
        }
    }

    std::string product()
    {
        auto value = operand();
        while (true) {
            if (accept("*"))
                value = toText(toNumber(value) * toNumber(operand()));
            else if (accept("/"))
                value = toText(toNumber(value) / toNumber(operand()));
            else if (accept("%"))
                value = toText(std::fmod(toNumber(value), toNumber(operand())));
            else
                return value;
        }
    }

    std::string operand()
    {
        // Both signs take a single operand, so they bind tighter than anything else: !a == b
        // compares the negation of a with b.
        if (accept("-"))
            return toText(-toNumber(operand()));
        if (accept("!"))
            return truth(!isTrue(operand()));
        if (accept("(")) {
            auto value = choice();
            expect(")");
            return value;
        }
        if (accept("'")) {
            // There is no escape for a quote within a text. A closing brace cannot stand there
            // either, as interpolate has already cut the expression at the first one.
            auto text = takeWhile([](unsigned char c) { return c != '\''; });
            expect("'");
            return text;
        }

        auto word = takeWhile([](unsigned char c) { return std::isalnum(c) || c == '.' || c == '_' || c == '#'; });
        if (word.empty())
            throw std::runtime_error("a value is missing");
        // Numbers and #colours are handed on as they stand. A word like 12ab is not refused here,
        // but only where a number is needed.
        if (!std::isalpha(static_cast<unsigned char>(word.front())))
            return word;
        return accept("(") ? call(word) : _variables.get(word);
    }

    std::string call(const std::string& name)
    {
        Arguments arguments;
        // A call has at least one argument; f() fails with a missing value.
        do {
            arguments.push_back(choice());
        } while (accept(","));
        expect(")");

        // Built-in functions go first, so `more` can add names but not replace any.
        auto value = callFunction(name, arguments, _variables);
        if (!value && _more)
            value = _more(name, arguments);
        if (!value)
            throw std::runtime_error("unknown function '" + name + "'");
        return *value;
    }

    template <typename Predicate>
    std::string takeWhile(Predicate wanted)
    {
        size_t count = 0;
        while (count < _rest.size() && wanted(_rest[count]))
            ++count;
        std::string taken(_rest.substr(0, count));
        _rest.remove_prefix(count);
        return taken;
    }

    // Only spaces count as blanks; a tab or a line break ends up as an unexpected character or a
    // missing value.
    void skipBlanks()
    {
        while (_rest.starts_with(' '))
            _rest.remove_prefix(1);
    }

    bool accept(std::string_view token)
    {
        skipBlanks();
        if (!_rest.starts_with(token))
            return false;
        _rest.remove_prefix(token.size());
        return true;
    }

    void expect(const std::string& token)
    {
        if (!accept(token))
            throw std::runtime_error(token + " is missing");
    }

    // The view and both references are borrowed and must outlive the evaluator.
    std::string_view _rest;
    const Variables& _variables;
    const MoreFunctions& _more;
};

} // namespace

std::string interpolate(std::string_view text, const Variables& variables, const MoreFunctions& more)
{
    std::string result;
    // The text shrinks from the front with each round and values go straight to the result, so
    // braces within a value are not evaluated again.
    for (size_t open = text.find('{'); open != std::string_view::npos; open = text.find('{')) {
        const size_t close = text.find('}', open);
        if (close == std::string_view::npos)
            throw std::runtime_error("} is missing in " + std::string(text));
        const auto expression = text.substr(open + 1, close - open - 1);
        result += text.substr(0, open);
        try {
            result += Evaluator(expression, variables, more).evaluate();
        } catch (const std::exception& error) {
            // The message gains its expression here: {1/0} gives "division by zero in {1/0}".
            throw std::runtime_error(error.what() + (" in {" + std::string(expression) + "}"));
        }
        text.remove_prefix(close + 1);
    }
    return result.append(text);
}

} // namespace tarrowind::assetbuilder
