#include "rules/formula/FormulaSyntax.h"

#include <fmt/format.h>

#include <cstdint>
#include <vector>

namespace tarrowind::rules {

namespace {

constexpr std::uint32_t NONE = UINT32_MAX;
/// A minus that negates binds below a power and above every other operator.
constexpr int NEGATION = 5;
constexpr int POWER = 6;

struct BinaryOperator {
    char symbol;
    int precedence;
    std::string_view function;
};

// Divisions bind tighter than products, and differences tighter than sums: "a*b/c" is "mul(a,div(b,c))" and
// "a+b-c" is "plus(a,minus(b,c))". Content is written against these rules.
constexpr BinaryOperator BINARY_OPERATORS[] = {
    {'+', 1, "plus"}, {'-', 2, "minus"}, {'*', 3, "mul"}, {'/', 4, "div"}, {'^', POWER, "pow"},
};

const BinaryOperator* findBinaryOperator(char symbol)
{
    for (const auto& found : BINARY_OPERATORS) {
        if (found.symbol == symbol)
            return &found;
    }
    return nullptr;
}

/// Where an operand lies in the text: [start, end).
struct Operand {
    std::size_t start;
    std::size_t end;
};

struct PendingOperator {
    std::size_t position;
    int precedence;
    std::string_view function;
};

/// A parenthesis, or the whole text: where its stacks began.
struct Group {
    std::size_t start;
    std::size_t operatorBase;
    std::size_t operandBase;
};

/// A power whose operands are not both there ends the compilation, naming it by its rank from the end. It is
/// checked before anything else, as the powers are the first operators to be rewritten.
void checkPowers(std::string_view text)
{
    const auto operandEnds = [](char c) { return isFormulaDigit(c) || isFormulaLetter(c) || c == ')'; };
    const auto operandStarts = [](char c) { return isFormulaDigit(c) || isFormulaLetter(c) || c == '('; };
    int number = 0;
    for (std::size_t symbol = text.size(); symbol-- > 0;) {
        if (text[symbol] != '^')
            continue;
        ++number;
        std::size_t right = symbol + 1;
        if (right < text.size() && text[right] == '-')
            ++right;
        if (symbol == 0 || !operandEnds(text[symbol - 1]) || right == text.size() || !operandStarts(text[right]))
            throw FormulaSyntaxError{fmt::format("Error at ^ number {} from the end.", number)};
    }
}

/// Reads a checked text once, with a stack of pending operators, and marks what the rewrite inserts around each
/// operand. The calls that open at one place are chained newest first, which puts the outer call first.
class CallRewriter {
public:
    explicit CallRewriter(std::string_view text)
        : _text(text), _replaced(text.size(), Replaced::No), _closingAt(text.size() + 1, 0),
          _firstCallAt(text.size() + 1, NONE)
    {
    }

    std::string rewrite()
    {
        _groups.push_back({.start = 0, .operatorBase = 0, .operandBase = 0});
        bool operandExpected = true;
        for (std::size_t position = 0; position < _text.size();) {
            position =
                operandExpected ? readOperand(position, operandExpected) : readOperator(position, operandExpected);
        }
        if (operandExpected || _groups.size() != 1)
            throw FormulaSyntaxError{};
        endSegment();
        return written();
    }

private:
    enum class Replaced : std::uint8_t { No, ByComma, ByNegation };

    struct Call {
        std::string_view function;
        std::uint32_t next;
    };

    std::size_t readOperand(std::size_t position, bool& operandExpected)
    {
        const char c = _text[position];
        if (c == '-') {
            _operators.push_back({.position = position, .precedence = NEGATION, .function = "minus"});
            return position + 1;
        }
        if (c == '(') {
            openGroup(position);
            return position + 1;
        }
        if (!isFormulaDigit(c) && !isFormulaLetter(c))
            throw FormulaSyntaxError{};
        const auto end = position + formulaTokenAt(_text, position).size();
        if (isFormulaLetter(c) && end < _text.size() && _text[end] == '(') {
            openGroup(position);
            return end + 1;
        }
        _operands.push_back({.start = position, .end = end});
        operandExpected = false;
        return end;
    }

    std::size_t readOperator(std::size_t position, bool& operandExpected)
    {
        const char c = _text[position];
        operandExpected = true;
        if (c == ',') {
            endSegment();
            return position + 1;
        }
        if (c == ')') {
            endSegment();
            if (_groups.size() == 1)
                throw FormulaSyntaxError{};
            _operands.push_back({.start = _groups.back().start, .end = position + 1});
            _groups.pop_back();
            operandExpected = false;
            return position + 1;
        }
        const auto* binary = findBinaryOperator(c);
        if (binary == nullptr)
            throw FormulaSyntaxError{};
        // Powers group from the right, every other operator from the left.
        const auto binds = [binary](int precedence) {
            return precedence > binary->precedence || (precedence == binary->precedence && precedence != POWER);
        };
        while (_operators.size() > _groups.back().operatorBase && binds(_operators.back().precedence))
            reduce();
        _operators.push_back({.position = position, .precedence = binary->precedence, .function = binary->function});
        return position + 1;
    }

    void openGroup(std::size_t start)
    {
        _groups.push_back({.start = start, .operatorBase = _operators.size(), .operandBase = _operands.size()});
    }

    /// Ends what lies between two commas or parentheses, which stands alone in the rewritten text.
    void endSegment()
    {
        while (_operators.size() > _groups.back().operatorBase)
            reduce();
        if (_operands.size() != _groups.back().operandBase + 1)
            throw FormulaSyntaxError{};
        _operands.pop_back();
    }

    void reduce()
    {
        const auto pending = _operators.back();
        _operators.pop_back();
        const std::size_t arity = pending.precedence == NEGATION ? 1 : 2;
        if (_operands.size() < _groups.back().operandBase + arity)
            throw FormulaSyntaxError{};
        const auto right = _operands.back();
        _operands.pop_back();
        ++_closingAt[right.end];
        if (pending.precedence == NEGATION) {
            _replaced[pending.position] = Replaced::ByNegation;
            _operands.push_back({.start = pending.position, .end = right.end});
            return;
        }
        const auto left = _operands.back();
        _replaced[pending.position] = Replaced::ByComma;
        _calls.push_back({.function = pending.function, .next = _firstCallAt[left.start]});
        _firstCallAt[left.start] = static_cast<std::uint32_t>(_calls.size() - 1);
        _operands.back() = {.start = left.start, .end = right.end};
    }

    std::string written() const
    {
        std::string result;
        result.reserve(_text.size() + _calls.size() * 6 + 8);
        for (std::size_t position = 0; position <= _text.size(); ++position) {
            result.append(_closingAt[position], ')');
            for (auto call = _firstCallAt[position]; call != NONE; call = _calls[call].next)
                result.append(_calls[call].function).push_back('(');
            if (position == _text.size())
                break;
            switch (_replaced[position]) {
            case Replaced::No: result.push_back(_text[position]); break;
            case Replaced::ByComma: result.push_back(','); break;
            case Replaced::ByNegation: result.append("minus(0,"); break;
            }
        }
        return result;
    }

    std::string_view _text;
    std::vector<Replaced> _replaced;
    std::vector<std::uint32_t> _closingAt;
    std::vector<std::uint32_t> _firstCallAt;
    std::vector<Call> _calls;
    std::vector<PendingOperator> _operators;
    std::vector<Operand> _operands;
    std::vector<Group> _groups;
};

} // namespace

std::string rewriteAsCalls(std::string text)
{
    checkPowers(text);
    return CallRewriter(text).rewrite();
}

} // namespace tarrowind::rules
