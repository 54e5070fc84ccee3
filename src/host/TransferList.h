#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "platform/Network.h"

namespace host {

/// The jobs that a service has under way. Each belongs to the `Transfer` that the caller holds, so a job
/// whose transfer is destroyed simply drops out of the list.
template <class Job>
class TransferList {
public:
    std::unique_ptr<platform::Transfer> add(std::shared_ptr<Job> job) {
        _tJobs.push_back(job);
        return std::make_unique<Handle>(std::move(job));
    }

    /// Calls `step(job)`, which says whether the job has ended, for each. It may run one callback, which may
    /// add and destroy transfers; a job added now waits for the next round.
    void advance(auto step) {
        const std::size_t count = _tJobs.size();
        for (std::size_t index = 0; index < count; ++index) {
            const std::shared_ptr<Job> job = _tJobs[index].lock();
            if (job && step(*job)) _tJobs[index].reset();
        }
        std::erase_if(_tJobs, [](const auto& job) { return job.expired(); });
    }

    bool isEmpty() const {
        return std::all_of(_tJobs.begin(), _tJobs.end(), [](const auto& job) { return job.expired(); });
    }

private:
    struct Handle : platform::Transfer {
        explicit Handle(std::shared_ptr<Job> owned) : job(std::move(owned)) {}
        std::shared_ptr<Job> job;
    };

    std::vector<std::weak_ptr<Job>> _tJobs;
};

}  // namespace host
