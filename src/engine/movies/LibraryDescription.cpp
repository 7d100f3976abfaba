/*
 * Reads an animation library's JSON straight into movies, labels, layers and keyframes while the
 * parser runs. The parser calls the reader for each bracket, name and value; a stack of places
 * tells where in the file a value stands, and the member last named tells which field it fills.
 * The part being filled is the last of its list. Single values are checked as they come, labels,
 * keyframes and movies when their object closes, and the frame rate at the end. A failed check
 * throws.
 */
#include "engine/movies/LibraryDescription.h"

#include "base/JsonDepth.h"
#include "base/Numbers.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cstdint>
#include <numbers>
#include <stdexcept>
#include <string>
#include <utility>

namespace tarrowind {
namespace {

using Json = nlohmann::json;

/// Where in the description a value stands. Every list holds objects.
enum class Place : std::uint8_t {
    Document,
    Library,
    Atlases,
    Atlas,
    Movies,
    Movie,
    Labels,
    Label,
    Layers,
    Layer,
    Keyframes,
    Keyframe
};

/// The members that are read, each of one place. `Other` is any member that is not read, whatever its value.
enum class Member : std::uint8_t {
    Other,
    FrameRate,
    Atlases,
    Movies,
    AtlasName,
    AtlasScale,
    MovieName,
    MovieFrames,
    MovieLabels,
    MovieLayers,
    LabelFrame,
    LabelName,
    LayerKeyframes,
    Frame,
    Symbol,
    X,
    Y,
    PivotX,
    PivotY,
    ScaleX,
    ScaleY,
    Rotation,
    Alpha,
    Blend,
    Ease,
};

enum class Kind : std::uint8_t { Number, Text, List };

struct MemberName {
    std::string_view name;
    Member member;
    Kind kind;
};

// A name is looked up only in the table of the place where it stands, so "name" and "frame" can
// mean different members in different objects.
constexpr std::array LIBRARY_MEMBERS{
    MemberName{"frameRate", Member::FrameRate, Kind::Number},
    MemberName{"atlases", Member::Atlases, Kind::List},
    MemberName{"movies", Member::Movies, Kind::List},
};
constexpr std::array ATLAS_MEMBERS{
    MemberName{"name", Member::AtlasName, Kind::Text},
    MemberName{"scale", Member::AtlasScale, Kind::Number},
};
constexpr std::array MOVIE_MEMBERS{
    MemberName{"name", Member::MovieName, Kind::Text},
    MemberName{"frames", Member::MovieFrames, Kind::Number},
    MemberName{"labels", Member::MovieLabels, Kind::List},
    MemberName{"layers", Member::MovieLayers, Kind::List},
};
constexpr std::array LABEL_MEMBERS{
    MemberName{"frame", Member::LabelFrame, Kind::Number},
    MemberName{"name", Member::LabelName, Kind::Text},
};
constexpr std::array LAYER_MEMBERS{
    MemberName{"keyframes", Member::LayerKeyframes, Kind::List},
};
constexpr std::array KEYFRAME_MEMBERS{
    MemberName{"frame", Member::Frame, Kind::Number},
    MemberName{"symbol", Member::Symbol, Kind::Text},
    MemberName{"x", Member::X, Kind::Number},
    MemberName{"y", Member::Y, Kind::Number},
    MemberName{"pivotX", Member::PivotX, Kind::Number},
    MemberName{"pivotY", Member::PivotY, Kind::Number},
    MemberName{"scaleX", Member::ScaleX, Kind::Number},
    MemberName{"scaleY", Member::ScaleY, Kind::Number},
    MemberName{"rotation", Member::Rotation, Kind::Number},
    MemberName{"alpha", Member::Alpha, Kind::Number},
    MemberName{"blend", Member::Blend, Kind::Text},
    MemberName{"ease", Member::Ease, Kind::Text},
};

// Also stands for having no member at all, which the reader goes back to after each value. Its
// kind is not looked at, as `take()` turns `Other` away before it compares kinds.
constexpr MemberName OTHER{"", Member::Other, Kind::Number};

template <std::size_t N>
const MemberName& find(const std::array<MemberName, N>& members, std::string_view name)
{
    const auto found = std::ranges::find(members, name, &MemberName::name);
    // Both outcomes refer to constants at namespace scope, so the reference stays valid after the
    // call.
    return found == members.end() ? OTHER : *found;
}

template <class T, std::size_t N>
T readChoice(const std::array<std::pair<std::string_view, T>, N>& choices, const char* member, const std::string& text)
{
    const auto found = std::ranges::find(choices, text, &std::pair<std::string_view, T>::first);
    // The text goes through the JSON writer, which quotes it and escapes control characters in the
    // message.
    if (found == choices.end())
        throw std::runtime_error(std::string("Unknown ") + member + " " + Json(text).dump());
    return found->second;
}

constexpr std::array BLEND_MODES{
    std::pair<std::string_view, BlendMode>{"normal", BlendMode::Normal},
    std::pair<std::string_view, BlendMode>{"add", BlendMode::Add},
    std::pair<std::string_view, BlendMode>{"multiply", BlendMode::Multiply},
    std::pair<std::string_view, BlendMode>{"screen", BlendMode::Screen},
};
// "hold" means no easing at all. That differs from a keyframe that has no ease member, which
// starts out as linear.
constexpr std::array EASINGS{
    std::pair<std::string_view, std::optional<Easing>>{"hold", std::nullopt},
    std::pair<std::string_view, std::optional<Easing>>{"linear", Easing::Linear},
    std::pair<std::string_view, std::optional<Easing>>{"easeIn", Easing::EaseIn},
    std::pair<std::string_view, std::optional<Easing>>{"easeOut", Easing::EaseOut},
    std::pair<std::string_view, std::optional<Easing>>{"easeInOut", Easing::EaseInOut},
    std::pair<std::string_view, std::optional<Easing>>{"easeInOutBack", Easing::EaseInOutBack},
};

// Frames count from 0, so a movie of 10 frames has 0 to 9.
void requireFrame(int frame, const MovieSymbol& movie)
{
    if (frame < 0 || frame >= movie.numFrames)
        throw std::runtime_error(movie.name + " has no frame " + std::to_string(frame));
}

/// Builds the description as the parser meets each value, so that no tree of the whole file is made first: a
/// fighter's library is some 200 KB of keyframes, and the tree took about half of its loading. Members that are
/// not read are passed over whatever they hold; a member that is read must hold its kind of value.
class Reader {
public:
    explicit Reader(LibraryMemory::Charge& charge) : _charge(charge) {}

    LibraryDescription description;

    // What nlohmann's parser calls, one value or bracket at a time.
    bool null() { return scalar("null"); }
    bool boolean(bool /*value*/) { return scalar("a truth value"); }
    // Whole and fractional numbers share one path as doubles; frame numbers are turned back into
    // integers where they are stored.
    bool number_integer(std::int64_t value) { return number(static_cast<double>(value)); }
    bool number_unsigned(std::uint64_t value) { return number(static_cast<double>(value)); }
    bool number_float(double value, const std::string& /*text*/) { return number(value); }
    // JSON text has no binary values, but the parser's interface asks for the method all the same.
    bool binary(Json::binary_t& /*value*/) { return scalar("binary data"); }

    bool string(std::string& value)
    {
        // `take()` must run before the member is forgotten, as it checks the value against that
        // member's kind. The member is then reset whether or not the value is read.
        const bool read = take(Kind::Text, "a text");
        const Member member = std::exchange(_member, OTHER).member;
        if (!read)
            return true;
        // These texts are stored, so their length counts against the budget. A blend or an ease
        // becomes a value within the keyframe, whose size has been counted already.
        if (member == Member::AtlasName || member == Member::MovieName || member == Member::LabelName ||
            member == Member::Symbol)
            keep(value.size());
        switch (member) {
        case Member::AtlasName: description.atlases.back().name = value; break;
        case Member::MovieName:
            movie().name = value;
            _movieHasName = true;
            break;
        case Member::LabelName:
            movie().labels.back().name = value;
            _labelHasName = true;
            break;
        case Member::Symbol: keyframe().symbol = value; break;
        case Member::Blend: keyframe().blendMode = readChoice(BLEND_MODES, "blend", value); break;
        case Member::Ease: keyframe().easing = readChoice(EASINGS, "ease", value); break;
        default: break;
        }
        return true;
    }

    bool key(std::string& name)
    {
        // Names inside a skipped value are ignored: the place on the stack is still that of the
        // object around it, and its table must not be searched for them.
        if (_skipped > 0)
            return true;
        switch (_places.back()) {
        case Place::Library: _member = find(LIBRARY_MEMBERS, name); break;
        case Place::Atlas: _member = find(ATLAS_MEMBERS, name); break;
        case Place::Movie: _member = find(MOVIE_MEMBERS, name); break;
        case Place::Label: _member = find(LABEL_MEMBERS, name); break;
        case Place::Layer: _member = find(LAYER_MEMBERS, name); break;
        case Place::Keyframe: _member = find(KEYFRAME_MEMBERS, name); break;
        default: break;
        }
        return true;
    }

    bool start_object(std::size_t /*size*/)
    {
        // Only the depth is kept for a skipped value, and each closing bracket takes one off. For
        // an unread member that holds an object with one list in it, the count goes 1, 2, 1, 0,
        // and reading goes on.
        if (_skipped > 0 || skipsMember()) {
            ++_skipped;
            return true;
        }
        switch (_places.back()) {
        case Place::Document: _places.push_back(Place::Library); break;
        case Place::Atlases:
            // The budget is asked before the part is made, here and in the cases below, so a part
            // that is refused is never added.
            keep(sizeof(LibraryDescription::Atlas));
            description.atlases.emplace_back();
            _places.push_back(Place::Atlas);
            break;
        case Place::Movies:
            keep(sizeof(MovieSymbol));
            description.movies.emplace_back();
            // These flags speak of the open movie only, so what the one before had must not count
            // for it.
            _movieHasName = _movieHasFrames = false;
            _places.push_back(Place::Movie);
            break;
        case Place::Labels:
            keep(sizeof(FrameLabel));
            movie().labels.emplace_back();
            _labelHasFrame = _labelHasName = false;
            _places.push_back(Place::Label);
            break;
        case Place::Layers:
            keep(sizeof(std::vector<Keyframe>));
            movie().layers.emplace_back();
            _places.push_back(Place::Layer);
            break;
        case Place::Keyframes:
            keep(sizeof(Keyframe));
            movie().layers.back().push_back({.easing = Easing::Linear});
            _keyframeHasFrame = false;
            _places.push_back(Place::Keyframe);
            break;
        // What remains are objects whose named member wants a number, a text or a list, so an
        // object is the wrong kind.
        default: throw wrongKind();
        }
        _member = OTHER;
        return true;
    }

    bool end_object()
    {
        if (_skipped > 0) {
            --_skipped;
            return true;
        }
        switch (_places.back()) {
        case Place::Movie: finishMovie(); break;
        case Place::Label:
            if (!_labelHasFrame || !_labelHasName)
                throw std::runtime_error("A label of a movie has no frame or no name");
            break;
        case Place::Keyframe:
            if (!_keyframeHasFrame)
                throw std::runtime_error("A keyframe of a movie has no frame");
            break;
        default: break;
        }
        // The parser pairs the brackets, so this takes off the place that the matching opening
        // bracket put on.
        _places.pop_back();
        _member = OTHER;
        return true;
    }

    bool start_array(std::size_t /*size*/)
    {
        if (_skipped > 0 || skipsMember()) {
            ++_skipped;
            return true;
        }
        // A list at the top of the file, or directly inside another list, throws here, as does one
        // for a member that wants a number or a text.
        if (!take(Kind::List, "a list"))
            return true;
        // As in any JSON object, a member that comes twice holds what it says last.
        switch (_member.member) {
        case Member::Atlases:
            description.atlases.clear();
            _places.push_back(Place::Atlases);
            break;
        case Member::Movies:
            description.movies.clear();
            _places.push_back(Place::Movies);
            break;
        case Member::MovieLabels:
            movie().labels.clear();
            _places.push_back(Place::Labels);
            break;
        case Member::MovieLayers:
            movie().layers.clear();
            _places.push_back(Place::Layers);
            break;
        case Member::LayerKeyframes:
            movie().layers.back().clear();
            _places.push_back(Place::Keyframes);
            break;
        default: break;
        }
        // From here the place alone tells what the elements are. With the member left set, a stray
        // value in the list would still seem to belong to it.
        _member = OTHER;
        return true;
    }

    bool end_array()
    {
        if (_skipped > 0) {
            --_skipped;
            return true;
        }
        // The member was reset when the list opened and again after each object in it, so only the
        // place has to go back.
        _places.pop_back();
        return true;
    }

    bool parse_error(std::size_t /*position*/, const std::string& /*token*/, const nlohmann::detail::exception& error)
    {
        // Thrown on with the parser's own reason, so `read()` need not look at what `sax_parse()`
        // returns.
        throw std::runtime_error(error.what());
    }

    void finish() const
    {
        if (!_hasFrameRate)
            throw std::runtime_error("library.json has no frameRate");
        // The negated form also turns away a rate that is not a number.
        if (!(description.frameRate > 0))
            throw std::runtime_error("The frame rate must be positive");
    }

private:
    static const char* kindName(Kind kind)
    {
        switch (kind) {
        case Kind::Number: return "a number";
        case Kind::Text: return "a text";
        case Kind::List: return "a list";
        }
        return "";
    }

    static bool isList(Place place)
    {
        return place == Place::Atlases || place == Place::Movies || place == Place::Labels || place == Place::Layers ||
               place == Place::Keyframes;
    }

    /// Whether the value that begins is that of a member which is not read.
    bool skipsMember() const
    {
        // A value at the top of the file or in a list belongs to no member, so it is not skipped
        // there: it is an object, as it must be, or an error.
        return _places.back() != Place::Document && !isList(_places.back()) && _member.member == Member::Other;
    }

    /// Whether the value that comes is to be read, as that of a member of `kind`; throws where the description wants
    /// another. Null and truth values are of no kind that is read.
    bool take(std::optional<Kind> kind, const char* what) const
    {
        if (_skipped > 0)
            return false;
        // The place is tested before the member. At the top and in lists the member is `Other`, so
        // with the tests the other way round a stray value there would be passed over in silence.
        const Place place = _places.back();
        if (place == Place::Document)
            throw std::runtime_error("library.json must hold an object, not " + std::string(what));
        if (isList(place))
            throw std::runtime_error("A list of the library holds " + std::string(what) + " where an object belongs");
        if (_member.member == Member::Other)
            return false;
        // An empty `kind` equals no kind in the tables, so null and truth values throw for a
        // member that is read.
        if (kind != _member.kind)
            throw wrongKind();
        return true;
    }

    // Only makes the error; the caller throws it.
    std::runtime_error wrongKind() const
    {
        return std::runtime_error(std::string(_member.name) + " must be " + kindName(_member.kind));
    }

    bool scalar(const char* what)
    {
        // The answer is not needed: `take()` throws where a value of this sort is wrong, and
        // elsewhere the value is dropped.
        take(std::nullopt, what);
        _member = OTHER;
        return true;
    }

    bool number(double value)
    {
        const bool read = take(Kind::Number, "a number");
        const Member member = std::exchange(_member, OTHER).member;
        if (!read)
            return true;
        // Outside a keyframe there may be no layer or keyframe to refer to, so the pose is taken
        // only inside one. The cases that use it are members of the keyframe table alone, so it is
        // not null when they run.
        Pose* const pose = _places.back() == Place::Keyframe ? &keyframe().pose : nullptr;
        switch (member) {
        case Member::FrameRate:
            description.frameRate = value;
            _hasFrameRate = true;
            break;
        case Member::AtlasScale: description.atlases.back().scale = value; break;
        case Member::MovieFrames:
            movie().numFrames = toInt(value);
            _movieHasFrames = true;
            break;
        case Member::LabelFrame:
            movie().labels.back().frame = toInt(value);
            _labelHasFrame = true;
            break;
        case Member::Frame:
            keyframe().frame = toInt(value);
            _keyframeHasFrame = true;
            break;
        case Member::X: pose->position.x = value; break;
        case Member::Y: pose->position.y = value; break;
        case Member::PivotX: pose->pivot.x = value; break;
        case Member::PivotY: pose->pivot.y = value; break;
        case Member::ScaleX: pose->scale.x = value; break;
        case Member::ScaleY: pose->scale.y = value; break;
        // The file gives degrees and the pose holds radians: 90 becomes about 1.571.
        case Member::Rotation: pose->rotation = value * std::numbers::pi / 180; break;
        case Member::Alpha: pose->alpha = value; break;
        default: break;
        }
        return true;
    }

    // Needs an open movie. The stack of places sees to that, as the members that lead here are
    // found only inside one.
    MovieSymbol& movie() { return description.movies.back(); }
    /// Counts what a part built takes against the budget of all libraries; a list may hold up to as much again
    /// while it grows.
    void keep(std::uint64_t bytes)
    {
        if (!_charge.grow(bytes))
            throw std::runtime_error("The library's movies would take what all animation libraries keep past " +
                                     _charge.pastWhat());
    }
    // The keyframe whose object is open: the last one of the last layer. It must not be called
    // before that layer has a keyframe.
    Keyframe& keyframe() { return movie().layers.back().back(); }

    /// The checks that need the whole movie, as its members come in any order.
    void finishMovie()
    {
        MovieSymbol& movie = this->movie();
        // The name comes first, as the messages of the later checks use it.
        if (!_movieHasName)
            throw std::runtime_error("A movie has no name");
        if (!_movieHasFrames)
            throw std::runtime_error(movie.name + " has no number of frames");
        if (movie.numFrames <= 0)
            throw std::runtime_error(movie.name + " has no frames");
        for (const auto& label : movie.labels)
            requireFrame(label.frame, movie);
        // Labels may come in any order in the file. The sort is stable, so labels on the same
        // frame keep the order they had there.
        std::ranges::stable_sort(movie.labels, {}, &FrameLabel::frame);
        for (const auto& keyframes : movie.layers) {
            for (const auto& keyframe : keyframes)
                requireFrame(keyframe.frame, movie);
            // Keyframes, unlike labels, must already be in order. Two on one frame pass: 0, 5, 5
            // is accepted and 0, 5, 3 throws.
            if (!std::ranges::is_sorted(keyframes, {}, &Keyframe::frame))
                throw std::runtime_error("The keyframes of " + movie.name + " are out of order");
        }
    }

    // The caller's, and it must outlive the reader.
    LibraryMemory::Charge& _charge;
    // The open objects and lists that are read, outermost first. `Document` lies at the bottom and
    // is never taken off, so there is a last element at every call.
    std::vector<Place> _places{Place::Document};
    // The member whose value comes next; `OTHER` between members, in lists and after a name that
    // is not read.
    MemberName _member = OTHER;
    /// How deep inside a member that is not read the parser is.
    int _skipped = 0;
    // The flags tell a member that is missing from one that holds 0 or an empty text, which the
    // fields themselves could not.
    bool _hasFrameRate = false;
    bool _movieHasName = false;
    bool _movieHasFrames = false;
    bool _labelHasFrame = false;
    bool _labelHasName = false;
    bool _keyframeHasFrame = false;
};

} // namespace

LibraryDescription LibraryDescription::read(std::string_view json, LibraryMemory::Charge& charge)
{
    // Tested on the text before parsing, as the reader sets no bound of its own on how deep a
    // skipped value nests.
    if (!jsonNestsWithin(json))
        throw std::runtime_error("The library's description nests too deep");
    Reader reader(charge);
    Json::sax_parse(json, &reader);
    reader.finish();
    // A member of a local object is not moved on return by itself; without the move, all movies
    // would be copied.
    return std::move(reader.description);
}

} // namespace tarrowind
