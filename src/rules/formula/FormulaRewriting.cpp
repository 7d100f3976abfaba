#include "rules/formula/FormulaSyntax.h"

#include <fmt/format.h>

namespace tarrowind::rules {

namespace {

constexpr auto NOT_FOUND = std::string::npos;

std::size_t startOfRun(std::string_view text, std::size_t end, bool (*isOfRun)(char))
{
    while (end > 0 && isOfRun(text[end - 1]))
        --end;
    return end;
}

/// Where the operand that ends before `symbol` begins.
std::size_t leftOperandStart(std::string_view text, std::size_t symbol)
{
    if (symbol == 0)
        return NOT_FOUND;
    for (const auto isOfRun : {isFormulaDigit, isFormulaLetter}) {
        if (isOfRun(text[symbol - 1]))
            return startOfRun(text, symbol, isOfRun);
    }
    if (text[symbol - 1] != ')')
        return NOT_FOUND;

    std::size_t open = symbol - 1;
    for (int depth = 1; depth > 0;) {
        --open;
        depth += (text[open] == ')') - (text[open] == '(');
    }
    return startOfRun(text, open, isFormulaLetter);
}

/// Where the operand that follows `symbol` ends. It may begin with one minus.
std::size_t rightOperandEnd(std::string_view text, std::size_t symbol)
{
    std::size_t end = symbol + 1;
    if (text.substr(end).starts_with('-'))
        ++end;
    if (end == text.size())
        return NOT_FOUND;
    if (isFormulaDigit(text[end]))
        return end + formulaTokenAt(text, end).size();

    if (isFormulaLetter(text[end]))
        end += formulaTokenAt(text, end).size();
    else if (text[end] != '(')
        return NOT_FOUND;
    if (text.substr(end).starts_with('(')) {
        ++end;
        for (int depth = 1; depth > 0; ++end)
            depth += (text[end] == '(') - (text[end] == ')');
    }
    return end;
}

bool replaceWithCall(std::string& text, std::size_t symbol, std::string_view function)
{
    const auto start = leftOperandStart(text, symbol);
    const auto end = rightOperandEnd(text, symbol);
    if (start == NOT_FOUND || end == NOT_FOUND)
        return false;
    text[symbol] = ',';
    text.insert(end, ")");
    text.insert(start, fmt::format("{}(", function));
    return true;
}

void rewritePowers(std::string& text)
{
    for (int number = 1; text.rfind('^') != NOT_FOUND; ++number) {
        if (!replaceWithCall(text, text.rfind('^'), "pow"))
            throw FormulaSyntaxError{fmt::format("Error at ^ number {} from the end.", number)};
    }
}

void rewriteNegations(std::string& text)
{
    for (auto symbol = text.find('-'); symbol != NOT_FOUND; symbol = text.find('-', symbol + 1)) {
        if (symbol > 0 && std::string_view("+-,(/*^").find(text[symbol - 1]) == NOT_FOUND)
            continue;
        text.insert(symbol, "0");
        if (!replaceWithCall(text, symbol + 1, "minus"))
            throw FormulaSyntaxError{};
    }
}

} // namespace

std::string rewriteAsCalls(std::string text)
{
    rewritePowers(text);
    rewriteNegations(text);

    constexpr std::pair<char, std::string_view> STAGES[] = {{'/', "div"}, {'*', "mul"}, {'-', "minus"}, {'+', "plus"}};
    for (const auto& [symbol, function] : STAGES) {
        while (text.find(symbol) != NOT_FOUND) {
            if (!replaceWithCall(text, text.find(symbol), function))
                throw FormulaSyntaxError{};
        }
    }
    return text;
}

} // namespace tarrowind::rules
