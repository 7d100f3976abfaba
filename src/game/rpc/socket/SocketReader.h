#pragma once

#include "base/Callback.h"
#include "base/Owner.h"
#include "game/rpc/socket/SocketResponse.h"
#include "proto/Frame.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace tarrowind {

struct CutPiece;

/// Tells the answer to a request from the frames of one connection that nobody asked for, and has the answer decoded
/// on a worker, so that however large it is the game's thread only takes the result. The frames are cut where the
/// connection reads them (`ReplyCutter`), and this hears of them in the order of the stream, after the count of the
/// bytes that end them; the answer goes on to the worker in the memory that it was read into. What it was given is
/// never called once it has gone, though a decoding may still be under way.
class SocketReader final {
public:
    SocketReader(Callback<SocketResponse&> decoded, Callback<std::string> undecodable)
        : _decoded(std::move(decoded)), _undecodable(std::move(undecodable))
    {
    }

    /// `count` more bytes came, of which `pieces` whole frames end, which follow.
    void arrive(std::size_t count, std::size_t pieces);

    /// A request has been written, so a frame that begins after all the bytes heard of so far may answer it. An
    /// earlier answer that is still being decoded answers nothing now, and is dropped.
    void awaitReply();
    bool isAwaitingReply() const { return _answerStart.has_value(); }

    /// Takes the next whole frame. When it is the answer to the request, it starts decoding it and is true: later,
    /// from the loop, the reply goes to `decoded`, or the error of a part that does not decode to `undecodable`.
    /// A frame that began before the request left or after its answer is dropped unread.
    bool take(CutPiece& frame);

    /// Between `take` finding the answer and its result.
    bool isDecoding() const { return _isDecoding; }

    /// How many frames have been dropped since it was last asked.
    std::size_t takeUnaskedCount() { return std::exchange(_unaskedCount, 0); }

    /// How many bytes have come that are not part of a frame taken, and whether whole frames among them are still
    /// to be told.
    std::uint64_t unreadCount() const { return _received - _takenEnd; }
    bool isFrameAhead() const { return _piecesTold > _piecesTaken; }

private:
    void decode(proto::WholeFrame frame);

    Callback<SocketResponse&> _decoded;
    Callback<std::string> _undecodable;
    std::uint64_t _received = 0;
    std::uint64_t _takenEnd = 0;
    std::uint64_t _piecesTold = 0;
    std::uint64_t _piecesTaken = 0;
    std::optional<std::uint64_t> _answerStart;
    std::size_t _unaskedCount = 0;
    bool _isDecoding = false;
    /// Owns the result of the decoding under way, which goes with the reader.
    Scope _decoding;
};

/// The three parts of a whole reply frame. Throws `proto::DecodeError`.
SocketResponse decodeReplyFrame(std::string_view frame);

} // namespace tarrowind
