/*
 * Turns an escaped exception into text and logs it, comparing it only with the one just before.
 * The same error three times running gives one error, one warning and then silence; A, B, A logs A
 * as an error twice.
 */
#include "game/application/UncaughtErrorHandler.h"

#include "base/TypeName.h"
#include "game/core/Debug.h"
#include "game/model/RuleErrors.h"
#include "platform/Loop.h"

#include <fmt/format.h>

namespace tarrowind {

namespace {

struct ErrorDescription {
    std::string text;
    std::uint32_t number = 0;
};

ErrorDescription describeError(const std::exception_ptr& thrown)
{
    try {
        // Rethrowing is how the type and message behind an exception_ptr are reached.
        std::rethrow_exception(thrown);
    } catch (const std::exception& error) {
        // The second line is the place of a stack trace, which an exception does not carry.
        const auto* rule = dynamic_cast<const UnexpectedStateException*>(&error);
        return {fmt::format("{}: {}\nnull", typeName(typeid(error)), error.what()), rule ? rule->errorCode : 0};
    } catch (...) {
        return {errorText(thrown)};
    }
}

} // namespace

UncaughtErrorHandler::UncaughtErrorHandler(Loop& loop)
{
    loop.uncaughtError.add(*this, &UncaughtErrorHandler::onUncaughtError);
}

void UncaughtErrorHandler::onUncaughtError(const std::exception_ptr& error)
{
    const auto [text, number] = describeError(error);
    // _prevError starts without a value, which differs from any text, so the first error is logged
    // even if its text is empty.
    if (text != _prevError) {
        _prevError = text;
        _errorLoggedTwice = false;
        Debug::logError(text, Debug::CHANNEL_DEBUG, std::to_string(number));
    } else if (!std::exchange(_errorLoggedTwice, true)) {
        Debug::logWarning("Previous error is repeating, not logging it again.");
    }
}

} // namespace tarrowind
