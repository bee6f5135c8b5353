#pragma once

namespace zingaroo::server {

/// Calls to the system that a test can make fail, for the whole of this test program. They pass through to the system
/// until a test sets a fault, and again after it clears it.
enum class SystemCall { Accept, EpollCreate, EventFd, ThreadCreate };

/// From the `nth` call from now on (counting from 1), `call` fails with `error`, until `clearSystemFaults`.
void failSystemCall(SystemCall call, int nth, int error);
/// While set, each wait for events leaves an entry in the waiting thread's queue of TLS errors, as any earlier call on
/// that thread may.
void leaveTlsErrorsAfterWaits(bool leave);
void clearSystemFaults();
/// Calls made since the last fault was set or cleared.
int systemCallCount(SystemCall call);

} // namespace zingaroo::server
