#pragma once

#include "game/ui/particles/sequenceLoader/LoadByteArrayJob.h"

namespace tarrowind {

/// Runs jobs one at a time, the last added first, and dispatches `Event::COMPLETE` when none is left.
class SequenceLoader final : public EventDispatcher {
public:
    using Jobs = std::vector<std::shared_ptr<LoadByteArrayJob>>;

    /// A job has failed, which ends the sequence.
    Signal<std::string> failed;

    void addJob(std::shared_ptr<LoadByteArrayJob> job) { _waitingJobs.push_back(std::move(job)); }
    void loadSequence();

    /// The latest first.
    const Jobs& getCompletedJobs() const { return _completedJobs; }
    /// Among the completed jobs; null when there is none.
    std::shared_ptr<LoadByteArrayJob> getJobByName(std::string_view name) const;
    ImageFile* getJobContentByName(std::string_view name) const;
    void removeCompletedJobByName(std::string_view name);
    void clearAllJobs();

private:
    Jobs _waitingJobs;
    std::shared_ptr<LoadByteArrayJob> _currentJob;
    Jobs _completedJobs;
};

} // namespace tarrowind
