#pragma once

#include "base/Callback.h"
#include "platform/Loop.h"

#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <variant>

namespace tarrowind {

/// Does slow work on other threads and hands the results back through the loop:
///
///     workers.run(*this, [path] { return decode(path); }, [this](Bitmap& bitmap) { ... },
///                 [this](const std::string& error) { ... });
///
/// The work must own all that it touches: no `this`, no `Object`, no `Platform`. On virtual time
/// results arrive in the order in which they were asked for.
class Workers final : private EventSource {
public:
    explicit Workers(Loop& loop);
    ~Workers();

    /// `failed` gets the message of whatever `work` threw.
    template <class T, class Work, class Done, class Failed>
    void run(T& owner, Work work, Done done, Failed failed)
    {
        submit(std::make_unique<JobFor<Work>>(owner, std::move(work), std::move(done)), {owner, std::move(failed)});
    }

    /// What `work` throws becomes an uncaught error.
    template <class T, class Work, class Done>
    void run(T& owner, Work work, Done done)
    {
        submit(std::make_unique<JobFor<Work>>(owner, std::move(work), std::move(done)), {});
    }

    /// Makes every thread now instead of as jobs come. While another thread loads a shared library, making a
    /// thread waits until it is loaded (the C library holds the lock of thread-local storage meanwhile), and the
    /// window's thread loads the GL driver for tens of milliseconds.
    void startAllThreads();

private:
    struct Job {
        virtual ~Job() = default;
        virtual void work() = 0;
        virtual void deliver() = 0;
        virtual bool isWanted() const = 0;
    };

    template <class Work>
    struct JobFor final : Job {
        static constexpr bool IS_VOID = std::is_void_v<std::invoke_result_t<Work&>>;
        using Result = std::conditional_t<IS_VOID, std::monostate, std::invoke_result_t<Work&>>;

        template <class T, class Done>
        JobFor(T& owner, Work function, Done done) : function(std::move(function)), done(owner, std::move(done))
        {
        }

        void work() override
        {
            if constexpr (IS_VOID) {
                function();
                result.emplace();
            } else {
                result.emplace(function());
            }
        }

        void deliver() override { done(*result); }
        bool isWanted() const override { return static_cast<bool>(done); }

        Work function;
        Callback<Result&> done;
        std::optional<Result> result;
    };

    struct Ticket;
    struct Pool;

    void submit(std::unique_ptr<Job> job, Callback<std::string> failed);
    std::unique_ptr<Ticket> takeFinished();
    bool poll() override;
    bool isBusy() override;

    Loop& _loop;
    std::unique_ptr<Pool> _pool;
};

} // namespace tarrowind
