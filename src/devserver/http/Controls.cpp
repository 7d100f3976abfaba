/*
 * Lets the running server be steered and inspected over HTTP. A POST names a control in its path,
 * its parameters are read through `Query`, and `runControl` turns them into one call on the game
 * server or the host. A `Refusal` thrown on the way, by a bad number or an unknown name as much as
 * by the game, is answered as a 400 with its reason. Two GET routes list recorded problems and
 * posts as plain text.
 */
#include "devserver/http/Controls.h"

#include "devserver/World.h"
#include "devserver/http/HttpHost.h"

#include <httplib.h>

#include <algorithm>
#include <charconv>

namespace tarrowind::devserver {

namespace {

/// The parameters of a control's URL.
class Query {
public:
    explicit Query(const httplib::Request& request) : _request(request) {}

    // An absent parameter reads as an empty string, the same as one given without a value.
    std::string text(const char* name) const { return _request.get_param_value(name); }
    std::string account() const { return text("account"); }

    // Tells an absent parameter, which gives nothing, from a malformed one, which is refused.
    // `from_chars` stops at the first character that is no digit, so the check of `end` is what
    // refuses "12x"; an empty value fails with an error. "-5" is accepted, "+5" is not.
    template <class Number = int>
    std::optional<Number> number(const char* name) const
    {
        if (!_request.has_param(name))
            return std::nullopt;
        const std::string digits = text(name);
        std::int64_t value = 0;
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
        require(error == std::errc{} && end == digits.data() + digits.size(), std::string(name) + " is not a number");
        return static_cast<Number>(value);
    }

    // Absent counts as 0. Flags are built on this: "drop=1" sets one, while "drop=0" and no
    // parameter at all leave it off.
    int count(const char* name) const { return number(name).value_or(0); }

private:
    // Only a reference, so a query must not be kept beyond its request.
    const httplib::Request& _request;
};

// Parameters left out keep their field empty or at zero, except `times`, which becomes 1. A fault
// asked for without parameters thus counts once.
Fault faultFrom(const Query& query)
{
    Fault fault{.operation = query.number<proto::ReqRepType>("operation"),
                .times = query.number("times").value_or(1),
                .proxyStatus = query.number<proto::ProxyStatus>("proxyStatus"),
                .serverStatus = query.number<proto::ServerStatus>("serverStatus"),
                .drop = query.count("drop") != 0,
                .close = query.count("close") != 0,
                .delay = query.count("delay"),
                .split = query.count("split"),
                .trickle = query.count("trickle"),
                .unreadable = query.count("unreadable") != 0,
                .undecodable = query.count("undecodable") != 0,
                .oversized = query.count("oversized") != 0,
                .serverTime = query.number<std::int64_t>("serverTime"),
                .unasked = query.number<std::size_t>("unasked").value_or(0)};
    if (!query.text("message").empty())
        fault.messageToDisplay = query.text("message");
    return fault;
}

proto::NotificationTO notificationFrom(const Query& query)
{
    using Type = proto::NotificationTypeTO;
    // Without a type the notification is a plain message.
    proto::NotificationTO notification{.notificationType = query.number<Type>("type").value_or(Type::Message),
                                       .message = query.text("message"),
                                       .title = query.text("title"),
                                       .autoClaim = query.count("autoClaim") != 0};
    // `emplace` creates the part that belongs to the type, so "gems" has an effect for these two
    // types only.
    if (notification.notificationType == Type::GemsReward)
        notification.resourceRewardNotification.emplace().amount = query.count("gems");
    if (notification.notificationType == Type::PvPRankChange)
        notification.pvpRankChangeNotification.emplace().amount = query.count("gems");
    return notification;
}

void runControl(const std::string& name, const Query& query, GameServer& game, HttpHost& host)
{
    // The clock moves by the sum of its parts: "days=1&hours=2" gives `DAY + 2 * HOUR`, and a
    // negative number counts backwards. A restart resets the clock only for exactly "clock=reset".
    // "no-match" raises a missing or lower count to 1. Where an account is passed on, a missing
    // one arrives as an empty string.
    if (name == "clock")
        game.moveClock(query.count("days") * DAY + query.count("hours") * HOUR + query.count("minutes") * MINUTE);
    else if (name == "restart")
        host.restart(query.text("clock") == "reset");
    else if (name == "fault")
        game.addFault(faultFrom(query));
    else if (name == "bump-content")
        game.bumpContentVersion();
    else if (name == "bump-art")
        host.bumpArtVersion();
    else if (name == "retire-key")
        game.retireKey(query.account());
    else if (name == "notify")
        game.notify(notificationFrom(query), query.account());
    else if (name == "resend-notifications")
        game.resendNotifications(query.account());
    else if (name == "conflict")
        game.forceConflict();
    else if (name == "lose-quick-combat")
        game.forceLostQuickCombat();
    else if (name == "no-match")
        game.forceNoMatch(std::max(1, query.count("times")));
    else if (name == "gamble")
        game.forceGamble(query.count("won") != 0);
    else if (name == "honour")
        game.addHonour(query.count("points"), query.account());
    else if (name == "preset")
        game.loadPreset(query.text("name"), query.account());
    else
        throw Refusal("there is no such control");
}

} // namespace

void addControls(httplib::Server& server, GameServer& game, HttpHost& host)
{
    // The handlers keep references to the game and the host, so both must outlive the server's
    // handling of requests.
    server.Post("/control/(.*)", [&](const httplib::Request& request, httplib::Response& response) {
        try {
            runControl(request.matches[1], Query(request), game, host);
            response.set_content("ok\n", "text/plain");
        } catch (const Refusal& refusal) {
            // Only refusals are turned into an answer here; other exceptions pass on to the
            // library.
            response.status = 400;
            response.set_content(refusal.what() + std::string("\n"), "text/plain");
        }
    });
    server.Get("/control/problems", [&](const httplib::Request&, httplib::Response& response) {
        std::string lines;
        for (const auto& problem : game.problems())
            lines += problem + '\n';
        response.set_content(lines, "text/plain");
    });
    server.Get("/control/posts", [&](const httplib::Request&, httplib::Response& response) {
        std::string lines;
        // The body is written as it came, so a post whose body has line breaks takes several
        // lines.
        for (const auto& post : host.posts())
            lines += post.path + ' ' + post.body + '\n';
        response.set_content(lines, "text/plain");
    });
}

} // namespace tarrowind::devserver
