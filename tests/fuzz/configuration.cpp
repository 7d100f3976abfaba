// The client configuration: whatever is read is within its bounds, and a file refused or read is judged in one go.

#include "fuzz/Fuzz.h"
#include "game/features/startup/ParseClientConfigAsyncTask.h"

namespace tarrowind {

void fuzz(std::string_view input)
{
    using Task = ParseClientConfigAsyncTask;
    const auto config = Task::readClientConfig(std::string(input));
    if (!config)
        return;
    require(config->gateways.size() <= Task::MAX_GATEWAYS, "no more gateways than the bound");
    require(config->ports.size() <= Task::MAX_PORTS, "no more ports than the bound");
    for (const int port : config->ports)
        require(port >= 1 && port <= 65535, "every port is one");
}

} // namespace tarrowind
