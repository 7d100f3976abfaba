/*
 * Runs jobs on up to four threads and delivers their results on the loop's thread. `submit` keeps
 * a ticket in `tickets`, which owns it, and puts a bare pointer to it in `queue` for a worker;
 * `poll` later takes finished tickets out and delivers them.
 */
#include "platform/Workers.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <list>
#include <mutex>
#include <thread>
#include <vector>

namespace tarrowind {

/// A worker touches only `job->work()` and `error`, and only until it sets `isFinished`.
struct Workers::Ticket {
    std::unique_ptr<Job> job;
    Callback<std::string> failed;
    std::exception_ptr error;
    std::atomic<bool> isFinished = false;
};

struct Workers::Pool {
    static constexpr unsigned MAX_THREADS = 4;

    /// The loop's own: every job not yet delivered, oldest first.
    std::list<std::unique_ptr<Ticket>> tickets;

    // Guards `queue` alone; `tickets` and `threads` are used by the loop's side without it.
    std::mutex mutex;
    // The `_any` kind is needed for a wait that a stop token can end.
    std::condition_variable_any wakeUp;
    std::deque<Ticket*> queue;
    /// Last, so that they are joined before the rest goes.
    std::vector<std::jthread> threads;

    void serve(const std::stop_token& stop)
    {
        while (Ticket* ticket = next(stop)) {
            try {
                ticket->job->work();
            } catch (...) {
                ticket->error = std::current_exception();
            }
            // Set after `error` is written, so a loop that reads true here also sees the error.
            ticket->isFinished = true;
        }
    }

    void startThread()
    {
        threads.emplace_back([this](const std::stop_token& stop) { serve(stop); });
    }

    Ticket* next(const std::stop_token& stop)
    {
        std::unique_lock lock(mutex);
        wakeUp.wait(lock, stop, [this] { return !queue.empty(); });
        // A stop wins over waiting jobs: those still queued are never run, while one already
        // running is finished.
        if (stop.stop_requested())
            return nullptr;
        Ticket* ticket = queue.front();
        queue.pop_front();
        return ticket;
    }
};

Workers::Workers(Loop& loop) : _loop(loop), _pool(std::make_unique<Pool>())
{
    _loop.addSource(*this);
}

Workers::~Workers()
{
    _loop.removeSource(*this);
    // All are asked to stop before the pool's destruction joins them one by one, so they wind down
    // together.
    for (std::jthread& thread : _pool->threads)
        thread.request_stop();
}

void Workers::startAllThreads()
{
    while (_pool->threads.size() < Pool::MAX_THREADS)
        _pool->startThread();
}

void Workers::submit(std::unique_ptr<Job> job, Callback<std::string> failed)
{
    Pool& pool = *_pool;
    pool.tickets.push_back(std::unique_ptr<Ticket>(new Ticket{std::move(job), std::move(failed)}));
    // The new ticket is counted already: the first job starts a thread, a fifth outstanding one
    // does not. Finished but undelivered tickets count too.
    if (pool.threads.size() < std::min<std::size_t>(pool.tickets.size(), Pool::MAX_THREADS))
        pool.startThread();

    const std::scoped_lock lock(pool.mutex);
    pool.queue.push_back(pool.tickets.back().get());
    pool.wakeUp.notify_one();
}

std::unique_ptr<Workers::Ticket> Workers::takeFinished()
{
    auto& tickets = _pool->tickets;
    const auto finished = std::ranges::find_if(tickets, [](const auto& ticket) { return ticket->isFinished.load(); });
    // On a virtual loop only the oldest job may be delivered, so results come in the order of
    // submission, whichever worker is quicker.
    if (finished == tickets.end() || (_loop.isVirtual() && finished != tickets.begin()))
        return nullptr;

    // Taken off the list before delivery, so a result may submit further jobs without disturbing
    // it.
    auto ticket = std::move(*finished);
    tickets.erase(finished);
    return ticket;
}

bool Workers::poll()
{
    bool deliveredAny = false;
    while (const auto ticket = takeFinished()) {
        // An error with no `failed` callback is thrown on inside the turn, but only while the job
        // is still wanted.
        _loop.turn([&] {
            if (!ticket->error)
                ticket->job->deliver();
            else if (ticket->failed)
                ticket->failed(errorText(ticket->error));
            else if (ticket->job->isWanted())
                std::rethrow_exception(ticket->error);
        });
        deliveredAny = true;

        // What a result posts must run before the next one, however soon that is ready.
        if (_loop.isVirtual())
            break;
    }
    return deliveredAny;
}

bool Workers::isBusy()
{
    return !_pool->tickets.empty();
}

} // namespace tarrowind
