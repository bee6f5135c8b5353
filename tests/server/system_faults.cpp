/*
 * Puts definitions of five system functions in front of the C library's, so that a test can make
 * calls fail from a chosen one on. Four of them count their calls and either report the set error
 * or pass the call on; the wait for events passes on and may then leave a TLS error. The settings
 * are global and shared by all threads.
 */
#include "tests/server/system_faults.h"

#include <openssl/err.h>

#include <dlfcn.h>
#include <pthread.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>

#include <array>
#include <atomic>
#include <cerrno>

namespace zingaroo::server {
namespace {

struct Fault {
    std::atomic<int> calls = 0;
    std::atomic<int> failFrom = 0; ///< 0: none.
    std::atomic<int> error = 0;
};

// Indexed by the value of SystemCall, so the size must grow with that enum, or faultOf throws for
// the new call.
std::array<Fault, 4> faults;
std::atomic<bool> leavesTlsErrors = false;

Fault& faultOf(SystemCall call) {
    return faults.at(static_cast<std::size_t>(call));
}

/// The error that this call is to fail with, or 0.
int injected(SystemCall call) {
    Fault& fault = faultOf(call);
    // Counts even when no fault is set. The atomic increment gives concurrent callers different
    // numbers: with failFrom 2, call 1 passes and calls 2, 3 and later ones fail.
    const int count = ++fault.calls;
    const int from = fault.failFrom;
    return from > 0 && count >= from ? fault.error.load() : 0;
}

template <typename Function>
Function* next(const char* name) {
    // RTLD_NEXT skips this program's own definition, which would otherwise call itself without
    // end.
    return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

} // namespace

void failSystemCall(SystemCall call, int nth, int error) {
    Fault& fault = faultOf(call);
    fault.error = error;
    fault.calls = 0;
    // Set last, since it arms the fault: the error and the fresh count are then already in place.
    fault.failFrom = nth;
}

void leaveTlsErrorsAfterWaits(bool leave) {
    leavesTlsErrors = leave;
}

void clearSystemFaults() {
    for (Fault& fault : faults) {
        // The error stays, so a call that has already read failFrom still gets a real one.
        fault.failFrom = 0;
        fault.calls = 0;
    }
    leavesTlsErrors = false;
}

int systemCallCount(SystemCall call) {
    return faultOf(call).calls;
}

} // namespace zingaroo::server

using zingaroo::server::injected;
using zingaroo::server::SystemCall;

// The program's own definitions come before the C library's, for the server's calls and the C++ library's alike.
extern "C" {

int accept4(int socket, sockaddr* address, socklen_t* size, int flags) {
    static auto* const system = zingaroo::server::next<int(int, sockaddr*, socklen_t*, int)>("accept4");
    if (const int error = injected(SystemCall::Accept)) {
        errno = error;
        return -1;
    }
    return system(socket, address, size, flags);
}

int epoll_wait(int loop, epoll_event* events, int most, int timeout) {
    static auto* const system = zingaroo::server::next<int(int, epoll_event*, int, int)>("epoll_wait");
    const int ready = system(loop, events, most, timeout);
    // After the wait, so the entry is in this thread's queue when the caller goes on to its TLS
    // calls.
    if (zingaroo::server::leavesTlsErrors)
        ERR_raise(ERR_LIB_USER, ERR_R_INTERNAL_ERROR);
    return ready;
}

int epoll_create1(int flags) {
    static auto* const system = zingaroo::server::next<int(int)>("epoll_create1");
    if (const int error = injected(SystemCall::EpollCreate)) {
        errno = error;
        return -1;
    }
    return system(flags);
}

int eventfd(unsigned int count, int flags) {
    static auto* const system = zingaroo::server::next<int(unsigned int, int)>("eventfd");
    if (const int error = injected(SystemCall::EventFd)) {
        errno = error;
        return -1;
    }
    return system(count, flags);
}

int pthread_create(pthread_t* thread, const pthread_attr_t* attributes, void* (*run)(void*), void* argument) {
    static auto* const system =
        zingaroo::server::next<int(pthread_t*, const pthread_attr_t*, void* (*)(void*), void*)>("pthread_create");
    // Unlike the others, pthread_create returns its error number and does not use errno.
    if (const int error = injected(SystemCall::ThreadCreate))
        return error;
    return system(thread, attributes, run, argument);
}

} // extern "C"
