/*
 * Runs jobs as a chain: loadSequence() starts one, and its completion files it and calls
 * loadSequence() again until none is waiting. A failure is passed on and starts nothing further.
 */
#include "game/ui/particles/sequenceLoader/SequenceLoader.h"

#include <algorithm>

namespace tarrowind {

void SequenceLoader::loadSequence()
{
    // With no jobs added, completion is announced before this call returns.
    if (_waitingJobs.empty()) {
        dispatchEvent(Event(Event::COMPLETE));
        return;
    }

    _currentJob = std::move(_waitingJobs.back());
    _waitingJobs.pop_back();
    _currentJob->addEventListener(Event::COMPLETE, *this, [this] {
        // Filed at the front: jobs added as a, b, c run as c, b, a and end up listed as a, b, c.
        _completedJobs.insert(_completedJobs.begin(), std::exchange(_currentJob, nullptr));
        loadSequence();
    });
    _currentJob->failed.add(*this, [this](const std::string& reason) { failed.dispatch(reason); });
    _currentJob->load();
}

std::shared_ptr<LoadByteArrayJob> SequenceLoader::getJobByName(std::string_view name) const
{
    const auto found = std::ranges::find(_completedJobs, name, &LoadByteArrayJob::jobName);
    return found == _completedJobs.end() ? nullptr : *found;
}

ImageFile* SequenceLoader::getJobContentByName(std::string_view name) const
{
    const auto job = getJobByName(name);
    return job ? job->content() : nullptr;
}

void SequenceLoader::removeCompletedJobByName(std::string_view name)
{
    std::erase_if(_completedJobs, [name](const auto& job) { return job->jobName() == name; });
}

void SequenceLoader::clearAllJobs()
{
    // A job still running, or one that failed, joins the waiting ones so that the loop below
    // disposes of it too.
    if (_currentJob)
        _waitingJobs.push_back(std::exchange(_currentJob, nullptr));
    for (auto* const jobs : {&_waitingJobs, &_completedJobs}) {
        for (const auto& job : std::exchange(*jobs, {}))
            job->dispose();
    }
}

} // namespace tarrowind
