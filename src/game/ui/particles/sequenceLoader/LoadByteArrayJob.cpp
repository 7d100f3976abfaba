/*
 * Passes an image's bytes to a worker, and either keeps the decoded image and announces it or
 * reports the reason for the failure under the file's name.
 */
#include "game/ui/particles/sequenceLoader/LoadByteArrayJob.h"

#include "game/ui/particles/Trace.h"
#include "platform/Platform.h"
#include "platform/Workers.h"

namespace tarrowind {

LoadByteArrayJob::LoadByteArrayJob(std::string jobName, std::string fileName, Bytes bytes)
    : _jobName(std::move(jobName)), _fileName(std::move(fileName)), _bytes(std::move(bytes))
{
}

void LoadByteArrayJob::load()
{
    // The bytes are moved into the task, so a job can load only once. The decoding step uses its
    // captures alone and does not touch the job.
    Platform::current().workers().run(
        *this,
        [bytes = std::move(_bytes), decoding = ImageFile::usualDecoding()]() mutable {
            return ImageFile(std::move(bytes), decoding);
        },
        [this](ImageFile& image) {
            // Stored before the event goes out, because listeners may ask for content() at once.
            _content = std::move(image);
            dispatchEvent(Event(Event::COMPLETE));
        },
        [this](const std::string& reason) {
            traceParticles("Particle Sim Loader: Error loading simulation " + reason);
            failed.dispatch(_fileName + ": " + reason);
        });
}

void LoadByteArrayJob::onDispose()
{
    _bytes = Bytes();
    _content.reset();
    EventDispatcher::onDispose();
}

} // namespace tarrowind
