/*
 * Turns one line of text into one call on the game, and the outcome into one line of JSON. The
 * first word picks a row in the table of commands, and the rest of the line goes to that row's
 * function unsplit. A function returns the fields to add to the answer, or null for none, and
 * reports a mistake by throwing std::runtime_error, which answer() turns into an error reply.
 * Commands marked as needing a start are refused before the game starts and after it ends.
 */
#include "tests/drive/commands.h"

#include "runtime/data/json.h"
#include "runtime/display/text_field.h"
#include "tests/harness/bag_keys.h"

#include <nlohmann/json.hpp>

#include <cmath>

namespace zingaroo::harness {
namespace {

using Json = nlohmann::ordered_json;

/// A line split at its first space.
struct Words {
    explicit Words(const std::string& line) : first(line.substr(0, line.find(' '))) {
        // The min keeps substr in range when there is no space: for start, first is the whole line
        // and rest is empty. Later spaces stay in rest, so text may hold several words.
        rest = line.substr(std::min(line.size(), first.size() + 1));
    }

    std::string first;
    std::string rest;
};

// Callers must name Meaning, as it cannot be deduced from nested braces. The match is exact,
// including case.
template <class Meaning>
Meaning meaningOf(const std::string& word, std::initializer_list<std::pair<const char*, Meaning>> choices) {
    for (const auto& [name, meaning] : choices) {
        if (word == name)
            return meaning;
    }
    throw std::runtime_error("'" + word + "' is not one of the choices");
}

Json valueAnswer(const Value& value) {
    // JSON would make it null, which here means absent.
    if (const auto* number = std::get_if<double>(&value.content()); number && std::isnan(*number))
        return {{"value", "NaN"}};
    // Wrapped because the writer takes a whole object, which also gives the answer its value key.
    Values wrapped;
    wrapped.set("value", value);
    return value.isNull() ? Json{{"value", nullptr}} : Json::parse(writeJsonObject(wrapped));
}

Json put(Game& game, const std::string& arguments) {
    const Words words(arguments);
    // The same wrapping lets any JSON value through the object reader: "1" becomes {"value":"1"}.
    const auto wrapped = readJsonObject("{\"value\":" + words.rest + "}");
    if (!wrapped)
        throw std::runtime_error("the value is no JSON");
    game.put(words.first, (*wrapped)["value"]);
    // Empty braces make a null Json, which adds nothing to the plain ok.
    return {};
}

Json start(Game& game, const std::string&) {
    game.start();
    return {};
}

Json wait(Game& game, const std::string& seconds) {
    const auto number = Value(seconds).number();
    // Zero is allowed, and negative times are refused.
    if (!number || *number < 0)
        throw std::runtime_error("'" + seconds + "' is no number of seconds");
    game.wait(*number);
    return {};
}

Json replies(Game& game, const std::string& word) {
    game.http.holding = meaningOf<bool>(word, {{"hold", true}, {"release", false}});
    return {};
}

Json tap(Game& game, const std::string& path) {
    return {{"reached", game.tap(path)}};
}

Json type(Game& game, const std::string& arguments) {
    const Words words(arguments);
    game.type(words.first, words.rest);
    return {};
}

Json swipe(Game& game, const std::string& word) {
    using enum Swipe;
    game.swipe(meaningOf<Swipe>(word, {{"left", Left}, {"right", Right}, {"up", Up}, {"down", Down}}));
    return {};
}

Json key(Game& game, const std::string& word) {
    game.key(meaningOf<int>(word, {{"back", keycode::back}, {"menu", keycode::menu}}));
    return {};
}

Json app(Game& game, const std::string& word) {
    (game.*meaningOf<void (Game::*)()>(word, {{"activate", &Game::activate}, {"deactivate", &Game::deactivate}}))();
    return {};
}

Json close(Game& game, const std::string&) {
    return {{"ended", game.close()}};
}

Json end(Game& game, const std::string&) {
    game.end();
    return {};
}

Json stops(Game& game, const std::string& digits) {
    // Replaces the whole script, so stops from an earlier command do not pile up.
    game.stops.script = {parseStops(digits)};
    return {};
}

Json billing(Game& game, const std::string& arguments) {
    using enum BillingEvent::Kind;
    const Words words(arguments);
    // An unknown word throws here, before the listener hears anything.
    const auto kind = meaningOf<BillingEvent::Kind>(words.first, {{"success", PurchaseSucceeded},
                                                                  {"refund", PurchaseRefunded},
                                                                  {"cancel", PurchaseCancelled},
                                                                  {"usercancel", PurchaseUserCancelled},
                                                                  {"fail", PurchaseFailed}});
    game.services.billingListener({kind, words.rest, "scripted"});
    return {};
}

Json reward(Game& game, const std::string& name) {
    game.services.advertisingListener({.kind = AdvertisingEvent::Kind::RewardUnlocked, .item = {name}});
    return {};
}

Json get(Game& game, const std::string& path) {
    const DisplayObject* object = game.find(path);
    // A missing object is no error: it answers only that it is not shown, because both casts below
    // give null for it.
    Json state = {{"shown", object && object->shown()}};
    if (const auto* field = dynamic_cast<const TextField*>(object))
        state["text"] = field->text();
    else if (const auto* container = dynamic_cast<const Container*>(object))
        state["frame"] = container->currentFrame();
    else if (object)
        state["frame"] = 1;
    return state;
}

Json where(Game& game, const std::string& path) {
    const Point middle = game.middleOf(path);
    return {{"x", std::lround(middle.x)}, {"y", std::lround(middle.y)}};
}

Json bag(Game& game, const std::string& name) {
    // Works before the start too, when there are no variables yet and each name answers null.
    return valueAnswer(game.started() ? bagByKeys(game.vars())[name] : Value());
}

Json store(Game& game, const std::string& name) {
    return valueAnswer(game.stored(name));
}

Json events(Game& game, const std::string&) {
    // Made an array at once, so that no events give [] and not null.
    Json list = Json::array();
    for (const Event& event : game.takeEvents())
        list.push_back({{"kind", event.kind}, {"value", event.value}});
    return {{"events", list}};
}

Json tree(Game& game, const std::string&) {
    return {{"paths", game.tree()}};
}

Json shot(Game& game, const std::string& file) {
    // Written as PNG whatever the file's ending. The path is the whole rest of the line, so it may
    // hold spaces.
    if (!game.paint().save(QString::fromStdString(file), "PNG"))
        throw std::runtime_error("cannot write " + file);
    return {};
}

struct Command {
    std::string_view name;
    Json (*run)(Game& game, const std::string& arguments);
    // True by default, so a new command is guarded unless its row says otherwise.
    bool needsStart = true;
};

constexpr Command commands[] = {
    {"put", put, false},
    {"start", start, false},
    {"wait", wait, false},
    {"replies", replies, false},
    {"tap", tap},
    {"type", type},
    {"swipe", swipe},
    {"key", key},
    {"app", app},
    {"close", close},
    {"end", end},
    {"stops", stops, false},
    {"billing", billing},
    {"reward", reward},
    {"get", get},
    {"where", where},
    {"bag", bag, false},
    {"store", store, false},
    {"events", events, false},
    {"tree", tree},
    {"shot", shot},
};

Json run(Game& game, const Words& words) {
    // Looked up before the check for a start, so a misspelled command is reported as such at any
    // time.
    const auto* command = std::ranges::find(commands, words.first, &Command::name);
    if (command == std::end(commands))
        throw std::runtime_error("there is no command '" + words.first + "'");
    if (command->needsStart && !game.started())
        throw std::runtime_error(game.ended() ? "the program has ended" : "the app has not started");
    return command->run(game, words.rest);
}

} // namespace

std::string answer(Game& game, const std::string& line) {
    // The ordered JSON keeps ok in front of whatever the command adds.
    Json reply = {{"ok", true}};
    // Only std::runtime_error becomes an answer. Any other exception leaves this function, so a
    // command must report a user's mistake with that type.
    try {
        if (const Json result = run(game, Words(line)); !result.is_null())
            reply.update(result);
    } catch (const std::runtime_error& error) {
        reply = {{"ok", false}, {"error", error.what()}};
    }
    // An indent of -1 keeps the answer on one line, which readers of the pipe rely on. Bytes that
    // are no UTF-8 are replaced, where the default would throw.
    return reply.dump(-1, ' ', false, Json::error_handler_t::replace);
}

} // namespace zingaroo::harness
