#pragma once

#include "base/EventDispatcher.h"
#include "engine/assets/ImageFile.h"

#include <optional>

namespace tarrowind {

/// Decodes one image of an archive on a worker, then dispatches `Event::COMPLETE`. Disposing abandons it.
class LoadByteArrayJob final : public EventDispatcher {
public:
    LoadByteArrayJob(std::string jobName, std::string fileName, Bytes bytes);

    /// In place of completing, with the reason.
    Signal<std::string> failed;

    const std::string& jobName() const { return _jobName; }
    const std::string& fileName() const { return _fileName; }
    /// Null until it has completed.
    ImageFile* content() { return _content ? &*_content : nullptr; }

    void load();

private:
    void onDispose() override;

    std::string _jobName;
    std::string _fileName;
    Bytes _bytes;
    std::optional<ImageFile> _content;
};

} // namespace tarrowind
