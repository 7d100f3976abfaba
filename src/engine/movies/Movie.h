#pragma once

#include "engine/animation/Animatable.h"
#include "engine/display/DisplayObject.h"

#include <string_view>
#include <vector>

namespace tarrowind {

struct MovieSymbol;
class LibrarySymbols;
class MovieLayer;

/// A keyframe animation from a `MovieLibrary`. No clock drives it: its owner calls `advanceTime`. A new
/// movie loops. Its bounds, which also take its touches, are those of the frame that it shows.
class Movie final : public DisplayObject, public Animatable {
public:
    /// Labels that every movie has, reported before and after a frame's own.
    static constexpr std::string_view FIRST_FRAME = "movie.firstFrame";
    static constexpr std::string_view LAST_FRAME = "movie.lastFrame";

    Movie(std::shared_ptr<const LibrarySymbols> symbols, const MovieSymbol& symbol);
    ~Movie() override;

    /// Every label that play reaches, in order, and those of the frame that a jump lands on. A listener that
    /// jumps or stops ends the advance there.
    Signal<std::string_view> labelPassed;

    int frame() const { return _frame; }
    int numFrames() const;
    /// In seconds.
    double duration() const;
    /// Whether its own timeline runs.
    bool isPlaying() const { return _state == State::Playing; }

    /// The first frame with the label, or -1.
    int getFrameForLabel(std::string_view label) const;
    bool hasLabel(std::string_view label) const { return getFrameForLabel(label) >= 0; }
    int countLabel(std::string_view label) const;

    /// Plays on, looping.
    void play();
    /// Plays on to the last frame and stops there.
    void playOnce();
    void stop();
    /// Stops its own timeline while the movies in it play on.
    void playChildrenOnly();

    /// Jumps without starting or stopping. A frame beyond the ends means the nearest; an unknown label throws.
    void goTo(int frame);
    void goTo(std::string_view label);

    void advanceTime(double seconds) override;
    void render(Painter& painter) override;

private:
    enum class State { Stopped, Playing, ChildrenOnly };

    Rect localBounds() const override;
    void onDispose() override;

    void halt(State state);
    void advanceTimeline(double frames);
    void reportLabels();
    void showFrame();

    /// Null once disposed.
    std::shared_ptr<const LibrarySymbols> _symbols;
    const MovieSymbol* _symbol;
    std::vector<MovieLayer> _layers;
    State _state = State::Playing;
    bool _loops = true;
    int _frame = 0;
    /// Time beyond `_frame`, in frames.
    double _progress = 0;
};

} // namespace tarrowind
