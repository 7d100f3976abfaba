#pragma once

#include <google/protobuf/descriptor.h>

#include <cstdint>
#include <string>
#include <vector>

/// What the writers ask about the schema, and how its names and types read in C++.
namespace tarrowind::protocplugin {

using File = google::protobuf::FileDescriptor;
using Message = google::protobuf::Descriptor;
using Field = google::protobuf::FieldDescriptor;
using Enum = google::protobuf::EnumDescriptor;

/// All in the order of declaration, which for fields is also the order of writing.
std::vector<const Message*> messagesOf(const File& file);
std::vector<const Enum*> enumsOf(const File& file);
std::vector<const Field*> fieldsOf(const Message& message);

/// Throws `std::invalid_argument` for what the codec cannot handle.
void checkSupported(const File& file);

/// "Cards" for Cards.proto.
std::string stemOf(const File& file);

std::string memberName(const Field& field);
std::string memberType(const Field& field);

/// How decoding errors call the field: "BaseReq.type".
std::string nameInErrors(const Field& field);

/// The bounds that a field declares, 0 where it declares none: the entries of a list, and the bytes of a text or of
/// each text of a list.
std::uint32_t mostEntries(const Field& field);
std::uint32_t mostBytes(const Field& field);

} // namespace tarrowind::protocplugin
