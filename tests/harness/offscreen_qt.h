#pragma once

namespace zingaroo::harness {

/// Fonts and sockets need Qt's application object. It is never destroyed, since a game may live until the exit.
void startQt();

} // namespace zingaroo::harness
