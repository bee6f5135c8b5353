#include "tests/harness/held_http.h"

#include <QCoreApplication>
#include <QTimer>

#include <algorithm>

namespace zingaroo::harness {
namespace {

// Virtual time runs so fast that requests seconds apart would race each other to the server. Each one therefore
// gets a head start of up to this long before the game goes on.
constexpr int headStartMilliseconds = 2000;
// Beyond the client's own time limit.
constexpr int patienceMilliseconds = 60'000;

} // namespace

void HeldHttp::post(const std::string& url, const Form& form, Completion done) {
    const auto request = requests_.emplace_back(std::make_shared<Request>(Request{url, std::move(done), {}}));
    if (network_)
        network_->post(url, form, [request](const HttpResult& result) { request->result = result; });
    else
        request->result = HttpResult{.body = std::nullopt, .failure = "no network"};
    awaitReplies(headStartMilliseconds);
}

void HeldHttp::deliver() {
    awaitReplies(patienceMilliseconds);
    while (!holding && !requests_.empty() && requests_.front()->result) {
        const auto request = std::move(requests_.front());
        requests_.pop_front();
        request->done(*request->result);
        awaitReplies(patienceMilliseconds);
    }
}

std::vector<std::string> HeldHttp::outstanding() const {
    std::vector<std::string> urls;
    for (const auto& request : requests_)
        urls.push_back(request->url);
    return urls;
}

void HeldHttp::deliverOne(std::size_t index) {
    awaitReplies(patienceMilliseconds);
    const auto request = requests_.at(index);
    std::erase(requests_, request);
    request->done(request->result.value());
}

void HeldHttp::awaitReplies(int milliseconds) const {
    const auto allAnswered = [this] {
        return std::ranges::all_of(requests_, [](const auto& request) { return request->result.has_value(); });
    };
    if (allAnswered())
        return;
    QTimer limit;
    limit.setSingleShot(true);
    limit.start(milliseconds);
    while (!allAnswered() && limit.isActive())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

} // namespace zingaroo::harness
