#pragma once

#include "engine/context/Command.h"

#include <string>

namespace tarrowind {

/// A step of a long operation that is complete when `execute()` returns. It is made with plain
/// arguments, and injected by whoever runs it, just before.
class Task : public Command {
public:
    void execute() override;
    /// For log lines; by default the class's name.
    virtual std::string getLabel() const;
};

} // namespace tarrowind
