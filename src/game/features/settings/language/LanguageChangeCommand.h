#pragma once

#include "game/features/settings/language/LanguageChangeEvent.h"
#include "game/tasks/BatchCommand.h"

namespace tarrowind {

/// Tells the server the new language, and once it has answered reloads the whole game in it.
class LanguageChangeCommand final : public BatchCommand {
public:
    LanguageChangeCommand() : BatchCommand(SEQUENCE, "Language Change Command") {}

    void execute() override;

private:
    InjectEvent<LanguageChangeEvent> _event{*this};
};

/// Sends the language, and completes with the server's answer.
class ChangeLanguageAsyncTask final : public AsyncTask {
public:
    explicit ChangeLanguageAsyncTask(std::string language) : _language(std::move(language)) {}

    void execute() override;

private:
    std::string _language;
};

} // namespace tarrowind
