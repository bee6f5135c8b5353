#include "tests/harness/held_http.h"

#include <QCoreApplication>
#include <QTimer>

#include <algorithm>

namespace zingaroo::harness {
namespace {

// Virtual time runs so fast that requests seconds apart would race each other to the server. Each one therefore
// gives the one before a head start of up to this long.
constexpr int headStartMilliseconds = 2000;
// Beyond the client's own time limit.
constexpr int patienceMilliseconds = 60'000;

} // namespace

void HeldHttp::post(const std::string& url, const Form& form, Completion done) {
    awaitReplies(headStartMilliseconds);
    const auto request = requests_.emplace_back(std::make_shared<Request>(Request{std::move(done), {}}));
    if (network_)
        network_->post(url, form, [request](const HttpResult& result) { request->result = result; });
    else
        request->result = HttpResult{.body = std::nullopt, .failure = "no network"};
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
