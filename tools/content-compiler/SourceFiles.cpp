/*
 * Reads the data files with protobuf's own text parser and hands them to the rest of the compiler
 * as one merged message. The schema is loaded from the checkout at run time, so messages are built
 * dynamically and cross to the compiler's own types as encoded bytes. Printing takes the same road
 * backwards. Ids are traced to a line by searching the files again, since the merged message does
 * not keep positions.
 */
#include "content-compiler/SourceFiles.h"

#include "base/Files.h"

#include <fmt/core.h>
#include <google/protobuf/compiler/importer.h>
#include <google/protobuf/descriptor_database.h>
#include <google/protobuf/dynamic_message.h>
#include <google/protobuf/text_format.h>

#include <algorithm>
#include <fstream>

namespace tarrowind::contentcompiler {

namespace pb = google::protobuf;

namespace {

// The text parser reports without a file name, so `file` must be set before parsing; the schema
// importer passes its own. Both count lines from 0, hence the 1 that is added.
struct ParseErrors final : pb::io::ErrorCollector, pb::compiler::MultiFileErrorCollector {
    std::string file;
    std::string text;

    void AddError(int line, int column, const std::string& message) override { AddError(file, line, column, message); }

    void AddError(const std::string& name, int line, int, const std::string& message) override
    {
        text += fmt::format("{}:{}: error: {}\n", name, line + 1, message);
    }
};

} // namespace

/// Only the stock library reads the text format, so the schema is loaded into it and bytes are passed across. The
/// library's own files, which the schema's options extend, come from the library.
class SourceFiles::Schema {
public:
    explicit Schema(const std::filesystem::path& root)
    {
        // All three folders appear as one root, so schema files import each other by bare name.
        // Where two hold the same name, the folder listed first wins.
        for (const char* folder : {"tools/content-compiler/schema", "src/devserver/schema", "src/proto/schema"})
            _tree.MapPath("", root / folder);
        _files.RecordErrorsTo(&_errors);
        // The pool loads on demand, so this lookup parses the schema with its imports and brings
        // errors out at once. The collector must be set by then.
        if (!_pool.FindFileByName("ContentSource.proto"))
            throw std::runtime_error(_errors.text);
    }

    // The caller owns the message but must drop it before the schema, whose factory made its type.
    // `name` must be a message of the schema.
    std::unique_ptr<pb::Message> create(const std::string& name)
    {
        const auto* type = _pool.FindMessageTypeByName("com.quillfen.tarrowind.proto." + name);
        return std::unique_ptr<pb::Message>(_factory.GetPrototype(type)->New());
    }

private:
    // The order counts: later members point to earlier ones, and destruction runs the other way.
    ParseErrors _errors;
    pb::compiler::DiskSourceTree _tree;
    pb::compiler::SourceTreeDescriptorDatabase _files{&_tree};
    pb::DescriptorPoolDatabase _library{*pb::DescriptorPool::generated_pool()};
    pb::MergedDescriptorDatabase _both{&_files, &_library};
    pb::DescriptorPool _pool{&_both, _files.GetValidationErrorCollector()};
    pb::DynamicMessageFactory _factory;
};

SourceFiles::SourceFiles(const std::filesystem::path& root, const std::filesystem::path& dataFolder)
    : _schema(std::make_unique<Schema>(root)), _dataFolder(dataFolder)
{
    const auto all = _schema->create("ContentSource");
    for (const auto& path : filesIn(dataFolder, ".txtpb")) {
        ParseErrors errors;
        errors.file = path;
        pb::TextFormat::Parser parser;
        parser.AllowPartialMessage(true);
        parser.RecordErrorsTo(&errors);
        const auto one = _schema->create("ContentSource");
        if (!parser.ParseFromString(std::string(asText(readWholeFile(path))), one.get()))
            throw std::runtime_error(errors.text);
        // Lists are joined, while a single value in a later file replaces an earlier one.
        all->MergeFrom(*one);
    }
    _merged = proto::decode<proto::ContentSource>(all->SerializePartialAsString());
}

// Defined here because destroying the pointer needs the complete `Schema`.
SourceFiles::~SourceFiles() = default;

std::string SourceFiles::locate(const std::string& id) const
{
    for (const auto& path : filesIn(_dataFolder, ".txtpb")) {
        std::ifstream file(path);
        int number = 1;
        for (std::string line; std::getline(file, line); ++number) {
            // The quotes are part of the search, so "knight" does not stop at "knight_2".
            if (!line.starts_with('#') && line.find('"' + id + '"') != std::string::npos)
                return fmt::format("{}:{}", path.string(), number);
        }
    }
    return _dataFolder;
}

std::string SourceFiles::print(const proto::GameContentTO& content) const
{
    const auto message = _schema->create("GameContentTO");
    message->ParsePartialFromString(proto::encode(content));
    return message->Utf8DebugString();
}

std::vector<std::filesystem::path> filesIn(const std::filesystem::path& folder, std::string_view extension)
{
    std::vector<std::filesystem::path> files;
    // With an error code, a missing folder gives an empty loop instead of an exception.
    std::error_code noFolder;
    for (const auto& entry : std::filesystem::directory_iterator(folder, noFolder)) {
        if (entry.path().extension() == extension)
            files.push_back(entry.path());
    }
    // Directory order is unspecified; sorting keeps the merge the same on every machine.
    std::ranges::sort(files);
    return files;
}

} // namespace tarrowind::contentcompiler
