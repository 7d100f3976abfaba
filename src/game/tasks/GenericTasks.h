#pragma once

#include "base/Numbers.h"
#include "base/TypeName.h"
#include "game/tasks/AsyncTask.h"

#include <functional>

/// The common steps of every batch.
namespace tarrowind {

class AbstractRpcCommand;

/// Calls a function; its owner is usually the batch.
class ExecuteFunctionTask final : public Task {
public:
    template <class T, class F>
    ExecuteFunctionTask(T& owner, F function) : _function(owner, std::move(function))
    {
    }

    void execute() override { _function(); }
    std::string getLabel() const override { return "ExecuteFunctionTask with 0 args."; }

private:
    Callback<> _function;
};

/// Sends an event on its bus.
class DispatchEventTask final : public Task {
public:
    template <std::derived_from<Event> E>
    explicit DispatchEventTask(E event) : _event(std::make_unique<E>(std::move(event)))
    {
    }

    void execute() override { dispatch(*_event); }
    std::string getLabel() const override { return std::string(_event->type().name); }

private:
    std::unique_ptr<Event> _event;
};

/// Completes on the first such event after it has started.
class WaitForEventTask final : public AsyncTask {
public:
    template <class E>
    explicit WaitForEventTask(EventType<E> type)
        : _start([this, type] { waitForEvent(type); }),
          _label("WaitForEventTask " + typeName(typeid(E)) + " with type " + std::string(type.name))
    {
    }

    void execute() override { _start(); }
    std::string getLabel() const override { return _label; }

private:
    std::function<void()> _start;
    std::string _label;
};

/// Waits so many milliseconds on a plain timer.
class WaitTask final : public AsyncTask {
public:
    explicit WaitTask(double delay) : _delay(delay) {}

    void execute() override;
    std::string getLabel() const override { return "WaitTask with delay " + numberText(_delay); }

private:
    double _delay;
};

/// Sends a request and completes on its success. It replaces the command's own callback. What the reply changes in
/// the player is given here, not to a later step: a reload's popup may end the chain before that step, while the
/// server has made the change.
class ExecuteRPCTask final : public AsyncTask {
public:
    explicit ExecuteRPCTask(std::shared_ptr<AbstractRpcCommand> command, std::function<void()> applyReply = {});

    void execute() override;
    std::string getLabel() const override;

private:
    std::shared_ptr<AbstractRpcCommand> _command;
    std::function<void()> _applyReply;
};

/// Lets one frame pass, so that the next step finds the views laid out.
class WaitOneFrameAsyncTask final : public AsyncTask {
public:
    void execute() override;
    std::string getLabel() const override { return Task::getLabel() + " - frame time was: " + numberText(_frameTime); }

private:
    double _frameTime = NaN;
};

} // namespace tarrowind
