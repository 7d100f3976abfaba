#pragma once

#include <google/protobuf/descriptor.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string_view>
#include <vector>

namespace tarrowind::proto {

/// The floor of decoding: every field of every nested message is visited and its value read, but nothing is
/// built. The schema comes from libprotobuf's descriptors, flattened first into a table for each message of
/// which field numbers hold a message.
class WireWalk {
public:
    explicit WireWalk(const google::protobuf::Descriptor& root);

    /// A sum of what was read, so that nothing can be left out.
    std::uint64_t walk(std::string_view bytes) const { return walk(*_root, bytes); }

private:
    struct Plan {
        /// By field number: the plan of the message that the field holds, or null.
        std::vector<const Plan*> messages;
    };

    const Plan& planOf(const google::protobuf::Descriptor& message);
    std::uint64_t walk(const Plan& plan, std::string_view bytes) const;

    std::map<const google::protobuf::Descriptor*, std::unique_ptr<Plan>> _plans;
    const Plan* _root;
};

} // namespace tarrowind::proto
