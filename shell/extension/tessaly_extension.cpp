/*
 * Shortcut calls check the platform and the arguments, then update the stored marks, and only then
 * call the native side. Sharing, toast and SMS calls have no marks and go straight through
 * contextFor(). The native context is created on first use, and again after dispose(); its status
 * messages come back through onStatus() to the listeners. initPrefs() has to run before a mark is
 * read or written, since localConfig_ is null until then.
 */
#include "shell/extension/tessaly_extension.h"

#include <algorithm>

namespace zingaroo {
namespace {

constexpr const char* extensionId = "com.vrn.ane.tessalyextension";
constexpr std::string_view appShortcutKey = "installedAppShortcut";

bool isShortcutAction(int action) {
    return action == TessalyExtension::SHORTCUT_ACTION_APP || action == TessalyExtension::SHORTCUT_ACTION_URL;
}

std::string_view wordFor(bool flag) {
    return flag ? "true" : "false";
}

} // namespace

TessalyExtension::TessalyExtension(const Application& application, LocalStore& store, Log& log, Documents* documents,
                                   NativeExtension* native)
    : application_(application), store_(store), log_(log), documents_(documents), native_(native) {}

void TessalyExtension::init() {
    if (supported())
        initPrefs();
    else
        logCall("init", {});
}

// Drops only this object's hold on the context. A call in progress has its own shared pointer, so
// the context outlives that call. Listeners, the record and the preferences file stay as they are.
void TessalyExtension::dispose() {
    context_.reset();
}

bool TessalyExtension::createShortcut(int action, const std::string& label, const std::string& url,
                                      const std::string& iconRes, bool force) {
    if (!supported() || !isShortcutAction(action) || label.empty()) {
        logCall("createShortcut", {{"action", std::to_string(action)},
                                   {"label", label},
                                   {"url", url},
                                   {"iconRes", iconRes},
                                   {"force", wordFor(force)}});
        return false;
    }
    // The claim functions use localConfig_ without a null check, so this must come first.
    initPrefs();
    // The claim is stored before the native call, so true means that the claim was noted, not that
    // the device has confirmed a shortcut.
    if (!(action == SHORTCUT_ACTION_APP ? claimAppShortcut(force) : claimLinkShortcut(url, force))) {
        log_.write("TessalyExtension.createShortcut() - The shortcut exists already, or cannot be tracked.");
        return false;
    }
    if (const auto native = context())
        native->createShortcut(action, label, url, iconRes);
    return true;
}

bool TessalyExtension::deleteShortcut(int action, const std::string& url) {
    // Only a link's url is checked: "a b" is refused for SHORTCUT_ACTION_URL but ignored for
    // SHORTCUT_ACTION_APP.
    const bool badLink = action == SHORTCUT_ACTION_URL && (url.empty() || url.find(' ') != std::string::npos);
    if (!supported() || !isShortcutAction(action) || badLink) {
        logCall("deleteShortcut", {{"action", std::to_string(action)}, {"url", url}});
        return false;
    }
    initPrefs();
    if (action == SHORTCUT_ACTION_APP) {
        setMark(appShortcutKey, false);
    } else {
        if (!preferences_)
            log_.write("TessalyExtension.deleteShortcut() - Warning, there is no preferences file.");
        // The key must be built as it was for the claim, or the entry would not be found. It is
        // cleared in both places, because claimLinkShortcut() may have written it to both.
        const std::string key = createURLPropertyName(url);
        setMark(key, false);
        if (preferences_)
            preferences_->deleteInstalledShortcut(key);
    }
    if (const auto native = context())
        native->deleteShortcut(action, url);
    return true;
}

void TessalyExtension::shareText(const std::string& subject, const std::string& text, const std::string& chooserTitle) {
    if (const auto native =
            contextFor("shareText", {{"subject", subject}, {"text", text}, {"chooserTitle", chooserTitle}}))
        native->shareText(subject, text, chooserTitle);
}

void TessalyExtension::shareImage(const std::string& imgPath, const std::string& chooserTitle) {
    if (const auto native = contextFor("shareImage", {{"imgPath", imgPath}, {"chooserTitle", chooserTitle}}))
        native->shareImage(imgPath, chooserTitle);
}

void TessalyExtension::toast(const std::string& text, bool showForLong) {
    if (const auto native = contextFor("toast", {{"text", text}, {"showForLong", wordFor(showForLong)}}))
        native->toast(text, showForLong);
}

void TessalyExtension::sendSMS(const std::string& text, const std::optional<std::string>& recipient) {
    // The log shows "null" for a missing recipient, while the native side receives the optional
    // itself. The temporary string behind the view lives until contextFor() has returned.
    if (const auto native = contextFor("sendSMS", {{"text", text}, {"recipient", recipient.value_or("null")}}))
        native->sendSMS(text, recipient);
}

TessalyExtension::ListenerId TessalyExtension::addEventListener(std::string_view type, Listener listener) {
    // Ids count up from 1 and are not reused after a removal, so the map's order is the order of
    // adding. A listener added twice gets two ids and is called twice.
    const ListenerId id{++listenersAdded_};
    listeners_.emplace(id, std::pair(std::string(type), std::move(listener)));
    return id;
}

void TessalyExtension::removeEventListener(std::string_view type, ListenerId listener) {
    // An id given with a type other than its own removes nothing.
    if (const auto entry = listeners_.find(listener); entry != listeners_.end() && entry->second.first == type)
        listeners_.erase(entry);
}

bool TessalyExtension::supported() const {
    // The match is case-sensitive and may be anywhere in the name: "Linux 3" passes, "linux" does
    // not.
    return application_.operatingSystem().find("Linux") != std::string::npos;
}

void TessalyExtension::logCall(std::string_view operation, Arguments arguments) {
    log_.write(std::string("DEBUG: called TessalyExtension.").append(operation));
    for (const auto& [name, value] : arguments)
        log_.write(std::string("- ").append(name).append(": ").append(value));
}

std::shared_ptr<NativeContext> TessalyExtension::contextFor(std::string_view operation, Arguments arguments) {
    // With isDebug set, a supported call is logged and still carried out.
    if (!supported() || isDebug)
        logCall(operation, arguments);
    return supported() ? context() : nullptr;
}

std::shared_ptr<NativeContext> TessalyExtension::context() {
    if (!context_) {
        // The callback holds the address of this object, so the object must stay in place for as
        // long as the context can report. While context_ remains null, as it does without native_,
        // each call comes through here again.
        if (native_)
            context_ =
                native_->createContext(extensionId, "", [this](const std::string& level, const std::string& message) {
                    onStatus(level, message);
                });
        initPrefs();
    }
    return context_;
}

void TessalyExtension::onStatus(const std::string& level, const std::string& message) {
    log_.write("TessalyExtension status " + level + ": " + message);
    // Other levels end in the log. Listeners learn only that an error occurred, since the event
    // has no field for the message.
    if (level != "error")
        return;
    const TessalyExtensionEvent event{std::string(TessalyExtensionEvent::TYPE_ERROR)};
    // A copy, since a listener may add and remove listeners.
    const auto listeners = listeners_;
    for (const auto& [id, entry] : listeners) {
        // The live map is asked again before each call. If listener 1 removes 2 and adds 3,
        // neither 2 nor 3 hears this event: 2 is no longer in the map, and 3 is not in the copy.
        if (const auto& [type, listener] = entry; type == event.type && listeners_.contains(id))
            listener(event);
    }
}

// Repeated calls do no harm, as each part is opened only if it is not open yet. Without documents_
// the preferences stay empty, and every call logs that again.
void TessalyExtension::initPrefs() {
    if (!localConfig_)
        localConfig_ = &store_.open("localConfig");
    if (preferences_)
        return;
    if (documents_)
        preferences_.emplace(*documents_, log_, "quillorySharedShortcuts.xml", "quillory/", "Quillory Games");
    else
        log_.write("TessalyExtension.initPrefs() - There is no documents folder for the preferences file.");
}

// Replaces each listed character by one underscore, so "page?id=7#top" becomes "page_id=7_top".
// Keys already stored were built with this set, so changing it would make them unrecognisable.
std::string TessalyExtension::createURLPropertyName(std::string url) {
    constexpr std::string_view replaced = "<>&\"'`%;:,?#";
    std::ranges::replace_if(
        url, [replaced](char byte) { return replaced.find(byte) != std::string_view::npos; }, '_');
    log_.write("TessalyExtension.createURLPropertyName() - " + url);
    return url;
}

bool TessalyExtension::claimAppShortcut(bool force) {
    // A key that is present stops the claim unless it is forced.
    if (localConfig_->data.has(appShortcutKey) && !force)
        return false;
    setMark(appShortcutKey, true);
    return true;
}

bool TessalyExtension::claimLinkShortcut(const std::string& url, bool force) {
    const bool fileUsable = preferences_ && preferences_->canAccessStorage();
    if (!fileUsable)
        log_.write("TessalyExtension.createShortcut() - Warning, the preferences file cannot be used.");
    const std::string key = createURLPropertyName(url);
    // A key that cannot be stored as it is would not be known again in the next run.
    if (!SharedPreferences::canList(key))
        return false;
    // A link missing from a usable file is claimed with or without force. If the file has it
    // already, or cannot be used, the claim needs force and a key that the record lacks. So a link
    // that only the file knows can be forced once; after that the record refuses it.
    if (fileUsable && !preferences_->hasInstalledShortcut(key))
        preferences_->setInstalledShortcut(key);
    else if (!force || localConfig_->data.has(key))
        return false;
    setMark(key, true);
    return true;
}

void TessalyExtension::setMark(std::string_view key, bool marked) {
    // Clearing stores an empty Value in place of true. The flush follows at once, so no mark waits
    // for a later save.
    localConfig_->data.set(key, marked ? Value(true) : Value());
    localConfig_->flush();
}

} // namespace zingaroo
