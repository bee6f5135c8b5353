/*
 * Runs a whole game without a window by joining the shell to fake device parts and stepping both
 * by hand. Tests may store values with `put` before `start` builds the shell; after that they act
 * through paths, which `find` and `require` resolve and `middleOf` turns into a point to press on
 * the stage. Virtual time passes here through `runFrames`, while `wait` delivers network replies
 * first and then pays out whole frames. What needs the shell goes through `shell()`, which throws
 * before the start and after `end`.
 */
#include "tests/harness/game.h"

#include "platform/network/https_client.h"
#include "runtime/data/json.h"
#include "runtime/display/text_field.h"
#include "tests/harness/offscreen_qt.h"
#include "tests/harness/paths.h"

#include <sstream>

namespace zingaroo::harness {
namespace {

// Qt is started even when no server is named, because fonts need it as well. As this runs while
// the base `Surroundings` is being built, Qt is there before the painter and the other members of
// `Game`.
std::unique_ptr<Http> clientFor(const GameOptions& options) {
    startQt();
    return options.server.empty() ? nullptr : std::make_unique<platform::HttpsClient>(options.ca);
}

BuildSettings settingsFor(const GameOptions& options) {
    BuildSettings settings;
    settings.serverUrl = options.server;
    settings.accountOwner = options.owner.empty() ? options.server : options.owner;
    settings.anonymousUser = ZINGAROO_ANONYMOUS_USER;
    settings.anonymousPassword = ZINGAROO_ANONYMOUS_PASSWORD;
    settings.plus = options.plus;
    if (options.withLinks) {
        settings.moreGamesUrl = "https://example.org/more-games";
        settings.paidEditionUrl = "https://example.org/paid-edition";
        settings.bannerUrl = "https://example.org/banner.png";
    }
    return settings;
}

} // namespace

// The count and the digits are checked before any character is indexed, so "1234" becomes {1, 2,
// 3, 4} while "123" or "1204" throws. Four groups fail at the fifth read, and a sixth group is
// caught after the loop.
SpinStops parseStops(std::string_view text) {
    std::istringstream words{std::string(text)};
    SpinStops stops;
    std::string word;
    for (ReelStops& reel : stops) {
        if (!(words >> word) || word.size() != 4 || word.find_first_not_of("123456789") != std::string::npos)
            throw std::runtime_error("stops are five groups of four digits from 1 to 9");
        reel = {word[0] - '0', word[1] - '0', word[2] - '0', word[3] - '0'};
    }
    if (words >> word)
        throw std::runtime_error("a machine has five reels");
    return stops;
}

// `https` must stay declared before `http`, whose initializer reads it. A real client takes
// precedence over `options.network`; if both are null, `HeldHttp` gets null and fails its
// requests.
Surroundings::Surroundings(const GameOptions& options)
    : log(options.log), clock(options.now), application(options.size), https(clientFor(options)),
      http(https ? https.get() : options.network) {}

// The base is built before `options_`, so it reads the options before they are moved away. The
// other members then take their values from `options_`, which has to stay the first of them.
Game::Game(GameOptions options) : Surroundings(options), options_(std::move(options)) {}

Game::~Game() = default;

void Game::put(std::string_view key, Value value) {
    if (started())
        throw std::runtime_error("the app has started already");
    Record& record = store_.open("inventory");
    record.data.set(key, std::move(value));
    record.flush();
}

void Game::start() {
    // `end` sets the shell back to null, so `started()` alone would let a second start through;
    // `ended_` rules that out.
    if (started() || ended_)
        throw std::runtime_error(ended_ ? "the program has ended" : "the app has started already");
    const Device device = {stage_, library_, application, clock, random_, store_, http, log};
    shell_ = std::make_shared<appshell>(device, options_.withServices ? services.all(documents_) : Services{},
                                        settingsFor(options_), stops);
    stage_.root().addChild(shell_);
    stage_.advance(0);
}

// Replies come before the frames, so a request made during these frames is not answered until the
// next delivery. `wait(0)` therefore delivers without adding any time.
void Game::wait(double seconds) {
    http.deliver();
    // Keeps rounding from swallowing a frame. At 30 frames a second, `wait(0.05)` runs one frame
    // and owes 1/60 s; a second `wait(0.05)` brings the debt to two frames, which may come out a
    // hair too small.
    constexpr double slack = 1e-6;
    for (owedSeconds_ += seconds; owedSeconds_ + slack >= 1.0 / application.frameRate;) {
        owedSeconds_ -= 1.0 / application.frameRate;
        runFrames(1);
    }
}

void Game::runFrames(int count) {
    for (int frame = 0; frame < count; ++frame) {
        const double seconds = 1.0 / application.frameRate;
        // The clock moves before the stage, so code that runs in a frame reads the time at that
        // frame's end.
        clock.elapsed += seconds;
        stage_.advance(seconds);
    }
}

bool Game::tap(std::string_view path) {
    // Asked before the press, since the tap itself may remove or cover the target. The press
    // happens even if it will miss, and for an object that does not exist `middleOf` throws.
    const bool reached = canReach(path);
    tapAt(middleOf(path));
    return reached;
}

bool Game::canReach(std::string_view path) const {
    const DisplayObject* target = find(path);
    return target && target->shown() && reaches(*target, stage_.hitTest(middleOf(path)));
}

Point Game::middleOf(std::string_view path) const {
    const DisplayObject& object = require(path);
    return object.toStage().map(object.touchBounds().centre());
}

void Game::tapAt(Point point) {
    stage_.press(point);
    stage_.release(point);
}

void Game::type(std::string_view path, std::string_view text) {
    tap(path);
    TextField* field = stage_.focus();
    // The result of the tap is not used: what counts is that the focus went to this very field and
    // not to another or to none.
    if (!field || field != find(path))
        throw std::runtime_error(std::string(path) + " did not take the keyboard");
    // Backspace deletes what lies before the caret, so the loop can empty the field only from the
    // end.
    field->edit(EditKey::End);
    while (!field->text().empty())
        field->edit(EditKey::Backspace);
    field->type(text);
}

void Game::swipe(Swipe direction) {
    const Point from = {Stage::width / 2, Stage::height / 2};
    // Twice the stage's own swipe distance, so that the gesture does not hang on the exact limit.
    // Right and Down are positive because y grows downwards.
    const double distance = (direction == Swipe::Right || direction == Swipe::Down ? 2 : -2) * Stage::swipeDistance;
    const bool sideways = direction == Swipe::Left || direction == Swipe::Right;
    const Point to = {from.x + (sideways ? distance : 0), from.y + (sideways ? 0 : distance)};
    stage_.press(from);
    stage_.move(to);
    stage_.release(to);
}

bool Game::key(int code) {
    KeyEvent down = {code};
    KeyEvent up = {code};
    application.listener.keyDown(down);
    application.listener.keyUp(up);
    // The release is sent too, but only what the press left in `down` decides the answer.
    return down.consumed;
}

void Game::activate() {
    application.listener.activate();
}

void Game::deactivate() {
    application.listener.deactivate();
}

bool Game::close() {
    application.close();
    return application.exitCode.has_value();
}

// Needs a started game, as the shell is dereferenced. The exchange makes `started()` false before
// the removal, while the returned pointer keeps the shell alive until `removeChild` is done.
void Game::end() {
    application.end();
    // As the program's own end does, once nothing of the game is to run any more.
    stage_.root().removeChild(*std::exchange(shell_, nullptr));
    stage_.advance(0);
    ended_ = true;
}

DisplayObject* Game::find(std::string_view path) const {
    return findByPath(shell(), path);
}

bool Game::shown(std::string_view path) const {
    const DisplayObject* object = find(path);
    return object && object->shown();
}

std::string Game::text(std::string_view path) const {
    // An object of another type makes the cast throw `std::bad_cast`, so null need not be handled.
    return dynamic_cast<const TextField&>(require(path)).text();
}

int Game::frame(std::string_view path) const {
    return dynamic_cast<const Container&>(require(path)).currentFrame();
}

std::vector<std::string> Game::tree() const {
    return shownPaths(shell());
}

const GlobalVarContainer::Vars& Game::vars() const {
    return shell().vars();
}

Value Game::stored(std::string_view key) const {
    // Reads the file and not `store_`, so a test sees what was really written. Text that does not
    // parse as an object counts as an empty record.
    const FileContent file = platform::readFile(platform::FileStore::fileOf(options_.data, "inventory"));
    return readJsonObject(file.text).value_or(Values())[key];
}

const QImage& Game::paint() {
    painter_.paint({options_.size.width, options_.size.height});
    return painter_.picture();
}

appshell& Game::shell() const {
    if (!started())
        throw std::runtime_error("the app has not started");
    return *shell_;
}

DisplayObject& Game::require(std::string_view path) const {
    DisplayObject* object = find(path);
    if (!object)
        throw std::runtime_error(std::string(path) + " is not on the display");
    return *object;
}

} // namespace zingaroo::harness
