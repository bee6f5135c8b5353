/*
 * Answers the game's requests from real endpoints over an in-memory database, and spoils a share
 * of the replies. post rolls against faultPercent and either passes on the answer or goes to
 * answerBadly, which loses, replaces, cuts or garbles it. The choices all come from the shared
 * Dice, so a seed repeats them only if the order of rolls stays the same.
 */
#include "tests/survival/faulty_server.h"

#include "runtime/data/json.h"

#include <QByteArray>

namespace zingaroo::survival {

// 30% are small whole numbers; the rest split evenly, 35% each, between extreme numbers, a third
// of them negative, and the odd values at the end.
Value oddValue(Dice& dice) {
    if (dice.percent(30))
        return dice.between(-2, dice.oneOf({5, 60, 1200}));
    if (dice.percent(50))
        return dice.oneOf({0.5, 1e-320, 1e5, 1e6, 1e6 + 1, 1e9, 1e11, 0x1p31, 0x1p53, 0x1p63, 1e308}) *
               dice.oneOf({1, 1, -1});
    return dice.oneOf<Value>({{},
                              true,
                              "",
                              "7",
                              "nan",
                              "-inf",
                              "0x10",
                              "new",
                              "<b>%s</b>\n\n\t",
                              "\u202E\u05D0 🎰\u0301",
                              std::string("a\0b", 3),
                              std::string(3000, 'W'),
                              Value::Nested{"[1, {}]"}});
}

FaultyServer::FaultyServer(Dice& dice, std::function<server::Seconds()> clock)
    : dice_(dice), endpoints_(database_, {ZINGAROO_ANONYMOUS_USER, ZINGAROO_ANONYMOUS_PASSWORD}, std::move(clock)) {}

// Calls `done` before it returns. With faultPercent at 0 no roll can succeed, so no reply is
// spoiled.
void FaultyServer::post(const std::string& url, const Form& form, Completion done) {
    done(dice_.percent(faultPercent) ? answerBadly(url, form) : HttpResult{answer(url, form)});
}

// Values are percent-encoded, so "a&b" becomes "a%26b" and cannot split the body; names go in as
// they are.
std::string FaultyServer::answer(const std::string& url, const Form& form) {
    std::string body;
    for (const auto& [name, value] : form)
        body +=
            (body.empty() ? "" : "&") + name + "=" + QByteArray::fromStdString(value).toPercentEncoding().toStdString();
    return endpoints_.answer(url, body);
}

HttpResult FaultyServer::answerBadly(const std::string& url, const Form& form) {
    ++faults;
    if (dice_.percent(15))
        return {std::nullopt, "the request was lost"};
    if (dice_.percent(15))
        return {
            dice_.oneOf({R"({"r": "error", "msg": "Come back later."})", R"({"r": "perhaps"})", "<html>", "[]", ""})};
    // From here on the endpoints have handled the request, so a lost reply can hide a change that
    // was made. The faults above return before that.
    const std::string reply = answer(url, form);
    if (dice_.percent(15))
        return {std::nullopt, "the reply was lost"};
    return {dice_.percent(10) ? reply.substr(0, reply.size() / 2) : garble(reply)};
}

std::string FaultyServer::garble(const std::string& reply) {
    // Throws if the reply is not a JSON object.
    Values values = readJsonObject(reply).value();
    // What another server may send and the stand-in never does: news, the small HUD, another experience rule.
    if (values.has("hs")) {
        values.set("hs", dice_.between(1, 3));
        values.set("xp", dice_.between(1, 5));
        for (const char* key : {"ot", "om", "ob", "of"})
            values.set(key, oddValue(dice_));
    }
    // Up to three values are replaced, fewer if a key is drawn twice. An empty object ends the
    // loop, as there would be nothing to pick.
    for (int changes = dice_.between(1, 3); changes > 0 && !values.all().empty(); --changes) {
        const std::string key = dice_.pick(values.all()).first;
        values.set(key, oddValue(dice_));
    }
    return writeJsonObject(values);
}

} // namespace zingaroo::survival
