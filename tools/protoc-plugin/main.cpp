// A protoc plugin that turns the schema into plain structs over the codec in src/proto/.
// Stock generated classes will not do: they merge a field that comes twice, close their enumerations,
// verify required fields, write in number order and lower the case of names.

#include "HeaderWriter.h"
#include "Schema.h"
#include "SourceWriter.h"

#include <google/protobuf/compiler/code_generator.h>
#include <google/protobuf/compiler/plugin.h>
#include <google/protobuf/io/coded_stream.h>
#include <google/protobuf/io/zero_copy_stream.h>

#include <memory>
#include <stdexcept>

namespace tarrowind::protocplugin {

class Generator final : public google::protobuf::compiler::CodeGenerator {
public:
    using Context = google::protobuf::compiler::GeneratorContext;

    bool GenerateAll(const std::vector<const File*>& files, const std::string& parameter, Context* context,
                     std::string* error) const override
    {
        save(*context, "Forward.h", writeForwardHeader(files));
        save(*context, "Messages.h", writeUmbrellaHeader(files));
        save(*context, "ShapeTable.cpp", writeShapeTable(files));
        return CodeGenerator::GenerateAll(files, parameter, context, error);
    }

    bool Generate(const File* file, const std::string&, Context* context, std::string* error) const override
    {
        try {
            checkSupported(*file);
            save(*context, stemOf(*file) + ".h", writeHeader(*file));
            save(*context, stemOf(*file) + ".cpp", writeSource(*file));
            return true;
        } catch (const std::invalid_argument& problem) {
            *error = problem.what();
            return false;
        }
    }

private:
    static void save(Context& context, const std::string& name, const std::string& text)
    {
        const std::unique_ptr<google::protobuf::io::ZeroCopyOutputStream> stream(context.Open(name));
        google::protobuf::io::CodedOutputStream(stream.get())
            .WriteString("// Generated from the schema. Edits are lost at the next build.\n" + text);
    }
};

} // namespace tarrowind::protocplugin

int main(int argc, char* argv[])
{
    const tarrowind::protocplugin::Generator generator;
    return google::protobuf::compiler::PluginMain(argc, argv, &generator);
}
