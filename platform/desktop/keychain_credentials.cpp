#include "platform/desktop/keychain_credentials.h"

#include <qt6keychain/keychain.h>

namespace zingaroo::platform {
namespace {

constexpr QLatin1String service("Zingaroo");

/// QtKeychain makes blocking bus calls, and binds its one queue of jobs to the first thread that uses it. So all jobs
/// share a worker that lasts as long as the application.
Worker& keyringWorker() {
    static std::unique_ptr<Worker> worker;
    if (!worker) {
        worker = std::make_unique<Worker>();
        qAddPostRoutine([] { worker.reset(); });
    }
    return *worker;
}

/// The job deletes itself when it has finished.
template <class Job, class Finished>
void start(Job* job, const QString& entry, Finished finished) {
    job->setParent(&keyringWorker().home());
    job->setKey(entry);
    job->setInsecureFallback(false);
    QObject::connect(job, &QKeychain::Job::finished, job, std::move(finished));
    job->start();
}

std::optional<std::string> failureOf(const QKeychain::Job& job) {
    if (job.error() == QKeychain::NoError)
        return std::nullopt;
    return job.errorString().toStdString();
}

} // namespace

KeychainCredentials::KeychainCredentials(Log& log, const std::string& entry)
    : log_(log), entry_(QString::fromStdString(entry)) {}

void KeychainCredentials::read(const std::string& server, std::function<void(const std::string&)> done) {
    const auto answer = answers_.expect([this, done = std::move(done)](const Outcome& outcome) {
        if (outcome.failure)
            log_.write("The keyring gave no password: " + *outcome.failure);
        done(outcome.failure ? std::string() : outcome.password);
    });
    keyringWorker().run([entry = entryOf(server), answer] {
        auto* job = new QKeychain::ReadPasswordJob(service);
        start(job, entry, [job, answer] { answer({job->textData().toStdString(), failureOf(*job)}); });
    });
}

void KeychainCredentials::write(const std::string& server, const std::string& password,
                                std::function<void(bool)> done) {
    const auto answer = answers_.expect([this, done = std::move(done)](const Outcome& outcome) {
        if (outcome.failure)
            log_.write("The keyring did not take the password: " + *outcome.failure);
        done(!outcome.failure);
    });
    keyringWorker().run([entry = entryOf(server), password, answer] {
        auto* job = new QKeychain::WritePasswordJob(service);
        job->setTextData(QString::fromStdString(password));
        start(job, entry, [job, answer] { answer({{}, failureOf(*job)}); });
    });
}

QString KeychainCredentials::entryOf(const std::string& server) const {
    // The first server's keeps the name that it had when there was only one.
    return server.empty() ? entry_ : entry_ + " for " + QString::fromStdString(server);
}

} // namespace zingaroo::platform
