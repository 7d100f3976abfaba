/*
 * Keeps a library of XML templates, paints and icons, and expands calls of them into text. Each
 * expansion starts with empty buffers and walks the template nodes recursively, appending to one
 * body while scopes carry parameters and variables downwards. Attribute values and texts are
 * interpolated on the way, which may call a paint; its definition goes to a second buffer that is
 * put before the body. Templates may call other templates, looked up only when the call is
 * reached, so the order of adding them does not matter as long as all are there before expanding.
 */
#include "asset-builder/language/Templates.h"

#include "asset-builder/language/Expression.h"
#include "asset-builder/language/Tables.h"
#include "asset-builder/output/Files.h"

#include <nlohmann/json.hpp>
#include <pugixml.hpp>

#include <list>
#include <set>
#include <utility>

namespace tarrowind::assetbuilder {

struct Templates::Library {
    nlohmann::json icons;
    // The nodes in the maps below only point into these documents. A list never moves its
    // elements, so the nodes stay valid as more files are added.
    std::list<pugi::xml_document> documents;
    std::map<std::string, pugi::xml_node> templates;
    std::map<std::string, pugi::xml_node> paints;
};

/// Writes the XML of one call.
class Templates::Expansion {
public:
    explicit Expansion(const Library& library) : _library(library) {}

    std::string text() const { return _definitions.empty() ? _body : "<defs>" + _definitions + "</defs>" + _body; }

    void call(const std::string& name, Row arguments, const Scope& caller)
    {
        const auto found = _library.templates.find(name);
        if (found == _library.templates.end())
            throw std::runtime_error("unknown template '" + name + "'");

        auto scope = std::make_shared<Variables>(caller);
        // Goes before the check below, which would reject x, angle and the like as unknown
        // parameters.
        const auto placement = takePlacement(arguments, *scope);
        for (const auto& [key, value] : arguments) {
            if (!found->second.attribute(key.c_str()))
                throw std::runtime_error("template '" + name + "' has no parameter '" + key + "'");
            scope->set(key, value);
        }
        // Each call puts its name before the message, so an error in a nested template reads as a
        // path: outer: inner: message.
        try {
            // Defaults are worked out after all arguments are set, so they may use those and the
            // defaults before them.
            for (const auto parameter : found->second.attributes()) {
                if (parameter.name() != std::string_view("template") && !arguments.contains(parameter.name()))
                    scope->set(parameter.name(), evaluate(parameter.value(), scope));
            }
            _body += placement.empty() ? "" : "<g" + placement + ">";
            writeChildren(found->second, scope);
            _body += placement.empty() ? "" : "</g>";
        } catch (const std::exception& error) {
            throw std::runtime_error(name + ": " + error.what());
        }
    }

    std::string evaluate(std::string_view text, const Scope& scope)
    {
        return interpolate(text, *scope, [&](const std::string& name, const Arguments& arguments) {
            return paint(name, arguments, scope);
        });
    }

private:
    /// Takes out the arguments that every template accepts, and returns the attributes that they stand for.
    static std::string takePlacement(Row& arguments, Variables& scope)
    {
        const auto take = [&](const std::string& key, const std::string& fallback) {
            const auto entry = arguments.extract(key);
            return entry ? entry.mapped() : fallback;
        };
        const double inset = toNumber(take("inset", "0"));
        // An inset shrinks both sides by twice its size and moves the origin by it once: w=100
        // x=10 inset=8 gives a w of 84 and an x of 18. The fallback is looked up even when the
        // side is given, so an outer scope has to have w and h.
        for (const std::string side : {"w", "h"}) {
            if (arguments.contains(side) || inset != 0)
                scope.set(side, toText(toNumber(take(side, scope.get(side))) - 2 * inset));
        }

        // SVG applies the rightmost transform first: the content is scaled, then turned, then
        // moved. So x and y stay in the caller's units, untouched by zoom and angle.
        std::string transform;
        const double x = toNumber(take("x", "0")) + inset;
        const double y = toNumber(take("y", "0")) + inset;
        if (x != 0 || y != 0)
            transform += "translate(" + toText(x) + " " + toText(y) + ")";
        if (const auto angle = take("angle", ""); !angle.empty())
            transform += " rotate(" + angle + ")";
        if (const auto zoom = take("zoom", ""); !zoom.empty())
            transform += " scale(" + zoom + ")";

        std::string attributes = transform.empty() ? "" : " transform=\"" + transform + "\"";
        for (const std::string name : {"opacity", "filter"}) {
            if (const auto value = take(name, ""); !value.empty())
                attributes += " " + name + "=\"" + value + "\"";
        }
        return attributes;
    }

    /// A gradient, filter or clip path is defined where it is first called, and referred to from then on.
    std::optional<std::string> paint(const std::string& name, const Arguments& arguments, const Scope& caller)
    {
        const auto found = _library.paints.find(name);
        if (found == _library.paints.end())
            return std::nullopt;
        const auto parameters = split(found->second.attribute("of").value(), ' ');
        if (parameters.size() != arguments.size())
            throw std::runtime_error(name + " takes: " + found->second.attribute("of").value());

        auto scope = std::make_shared<Variables>(caller);
        // The name and arguments alone decide which calls share a definition, so whatever should
        // tell two paints apart has to be an argument.
        std::string signature = name;
        for (size_t i = 0; i < arguments.size(); ++i) {
            scope->set(parameters[i], arguments[i]);
            signature += "," + arguments[i];
        }
        // The number is the count of paints so far: paint0, then paint1. A repeated signature adds
        // no entry and gets the id it had before.
        const auto [entry, isNew] = _paintIds.emplace(signature, "paint" + std::to_string(_paintIds.size()));
        if (isNew) {
            scope->set("id", entry->second);
            // The body is set aside because writeChildren only appends to _body. What it wrote
            // then moves to the definitions and the old body comes back. Paints called inside this
            // one are defined ahead of it.
            auto body = std::exchange(_body, "");
            writeChildren(found->second, scope);
            _definitions += std::exchange(_body, std::move(body));
        }
        return "url(#" + entry->second + ")";
    }

    void writeChildren(pugi::xml_node parent, Scope scope)
    {
        // A let replaces the scope for its later siblings only, as the parent keeps its own copy.
        // The `when` is checked first, so the other attributes of a skipped node are never worked
        // out.
        for (const auto node : parent.children()) {
            if (node.type() != pugi::node_element)
                _body += evaluate(node.value(), scope);
            else if (!node.attribute("when") || isTrue(evaluate(node.attribute("when").value(), scope)))
                scope = writeNode(node, scope);
        }
    }

    /// Returns the scope of the nodes that follow.
    Scope writeNode(pugi::xml_node node, const Scope& scope)
    {
        const std::string name = node.name();
        if (name == "let") {
            auto inner = std::make_shared<Variables>(scope);
            for (const auto attribute : node.attributes())
                inner->set(attribute.name(), evaluate(attribute.value(), inner));
            return inner;
        }

        // The order of the names matters below: repeat, draw and iconShape come before templates,
        // and templates before plain elements. A template named like an SVG element therefore
        // takes its place wherever that tag is written.
        auto attributes = attributesOf(node, scope);
        if (name == "repeat") {
            for (int i = 0; i < toWhole(attributes["count"]); ++i) {
                // Each pass gets a fresh scope, so nothing that a let sets inside carries over to
                // the next pass.
                auto pass = std::make_shared<Variables>(scope);
                pass->set(attributes.contains("as") ? attributes["as"] : "i", std::to_string(i));
                writeChildren(node, pass);
            }
        } else if (name == "draw") {
            // Here the template's name is a value, so it can come from a variable; "none" draws
            // nothing.
            const auto chosen = attributes["template"];
            attributes.erase("template");
            if (chosen != "none")
                call(chosen, attributes, scope);
        } else if (name == "iconShape") {
            writeIcon(attributes["icon"]);
        } else if (_library.templates.contains(name)) {
            call(name, attributes, scope);
        } else {
            writeElement(node, attributes, scope);
        }
        return scope;
    }

    Row attributesOf(pugi::xml_node node, const Scope& scope)
    {
        Row attributes;
        for (const auto attribute : node.attributes())
            attributes[attribute.name()] = evaluate(attribute.value(), scope);
        // writeChildren has dealt with it already. Left in, it would be written to the output or
        // be refused as an unknown parameter.
        attributes.erase("when");
        return attributes;
    }

    void writeElement(pugi::xml_node node, const Row& attributes, const Scope& scope)
    {
        static const std::set<std::string> COLOR_ATTRIBUTES = {"fill", "stroke", "stop-color", "flood-color", "color"};
        const std::string name = node.name();
        _body += "<" + name;
        // A colour that is the name of a constant is replaced by its value, while others such as
        // "none" or "url(#paint0)" pass through unchanged.
        for (const auto& [key, value] : attributes)
            _body += " " + key + "=\"" + (COLOR_ATTRIBUTES.contains(key) ? scope->constantOr(value) : value) + "\"";
        _body += ">";
        writeChildren(node, scope);
        _body += "</" + name + ">";
    }

    /// The icon's outline in a box of 512, taking its paint from the elements around it.
    void writeIcon(const std::string& name)
    {
        constexpr std::string_view OWN_FILL = R"(fill="currentColor")";
        if (!_library.icons.contains(name))
            throw std::runtime_error("unknown icon '" + name + "'");
        auto shape = _library.icons.at(name).at("body").get<std::string>();
        // With its own fill removed, the shape inherits the one of the element around it.
        for (size_t at = shape.find(OWN_FILL); at != std::string::npos; at = shape.find(OWN_FILL))
            shape.erase(at, OWN_FILL.size());
        _body += shape;
    }

    const Library& _library;
    std::map<std::string, std::string> _paintIds;
    std::string _definitions;
    std::string _body;
};

Templates::Templates(const std::filesystem::path& icons) : _library(std::make_unique<Library>())
{
    _library->icons = std::move(nlohmann::json::parse(readFile(icons)).at("icons"));
}

// Defined here because unique_ptr needs the complete Library to delete it, and the header only
// declares that type.
Templates::~Templates() = default;

void Templates::add(const std::string& fileName, const std::string& text)
{
    auto& document = _library->documents.emplace_back();
    if (const auto result = document.load_string(text.c_str()); !result) {
        // The parser gives an offset in characters; the line breaks before it, plus one, give the
        // line.
        const auto line = 1 + std::count(text.begin(), text.begin() + result.offset, '\n');
        throw std::runtime_error(fileName + ":" + std::to_string(line) + ": " + result.description());
    }
    for (const auto node : document.document_element().children()) {
        // Templates and paints have separate maps, so one of each may share a name.
        const bool isPaint = node.attribute("paint");
        const std::string name = node.attribute(isPaint ? "paint" : "template").value();
        if (!(isPaint ? _library->paints : _library->templates).emplace(name, node).second)
            throw std::runtime_error(fileName + ": '" + name + "' is defined twice");
    }
}

std::string Templates::expand(std::span<const Word> calls, const Scope& scope) const
{
    Expansion expansion(*_library);
    // A word without a key starts a call and takes the options up to the next such word. In `disc
    // r=4 | star`, the bar is read as a call of its own and skipped.
    for (auto word = calls.begin(); word != calls.end();) {
        const auto name = interpolate(word->value, *scope);
        Row arguments;
        // Arguments go through the shared expansion, so a paint called in one lands in the same
        // definitions as the rest.
        for (++word; word != calls.end() && !word->key.empty(); ++word)
            arguments[word->key] = expansion.evaluate(word->value, scope);
        if (name != "|")
            expansion.call(name, arguments, scope);
    }
    return expansion.text();
}

} // namespace tarrowind::assetbuilder
