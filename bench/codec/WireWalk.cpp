/*
 * Sums the values of a protobuf message straight from its wire bytes: the constructor turns the
 * descriptors into plans, and walk follows those plans down through the nested messages.
 */
#include "WireWalk.h"

#include <protozero/pbf_reader.hpp>

namespace tarrowind::proto {

// _plans is declared before _root, so the map already exists when planOf fills it here.
WireWalk::WireWalk(const google::protobuf::Descriptor& root) : _root(&planOf(root)) {}

const WireWalk::Plan& WireWalk::planOf(const google::protobuf::Descriptor& message)
{
    if (const auto known = _plans.find(&message); known != _plans.end())
        return *known->second;

    // Entered before its fields are visited, so a message type that contains itself finds its own
    // plan and the recursion ends.
    Plan& plan = *_plans.emplace(&message, std::make_unique<Plan>()).first->second;
    for (int i = 0; i < message.field_count(); ++i) {
        const google::protobuf::FieldDescriptor& field = *message.field(i);
        const auto number = static_cast<std::size_t>(field.number());
        // Field 5 in an empty table makes six slots; those not filled stay null.
        if (plan.messages.size() <= number)
            plan.messages.resize(number + 1);
        if (const google::protobuf::Descriptor* type = field.message_type())
            plan.messages[number] = &planOf(*type);
    }
    return plan;
}

std::uint64_t WireWalk::walk(const Plan& plan, std::string_view bytes) const
{
    std::uint64_t sum = 0;
    protozero::pbf_reader reader(bytes.data(), bytes.size());
    while (reader.next()) {
        switch (reader.wire_type()) {
        case protozero::pbf_wire_type::varint: sum += reader.get_uint64(); break;
        case protozero::pbf_wire_type::fixed32: sum += reader.get_fixed32(); break;
        case protozero::pbf_wire_type::fixed64: sum += reader.get_fixed64(); break;
        case protozero::pbf_wire_type::length_delimited: {
            const protozero::data_view value = reader.get_view();
            const std::size_t number = reader.tag();
            // Strings, packed lists and field numbers absent from the schema have no plan and add
            // their length.
            const Plan* nested = number < plan.messages.size() ? plan.messages[number] : nullptr;
            sum += nested ? walk(*nested, {value.data(), value.size()}) : value.size();
            break;
        }
        default: reader.skip();
        }
    }
    return sum;
}

} // namespace tarrowind::proto
