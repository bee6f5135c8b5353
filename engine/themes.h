#pragma once

#include "engine/slotmachine.h"

namespace zingaroo {

inline constexpr int machineCount = 16;

/// The texts of machine 1 to 16.
const ThemeTexts& themeTexts(int slotid);

/// A machine with its number fixed. The number selects its texts here, and its art and sound in the library.
template <int Slotid>
class ThemedMachine : public slotmachine {
public:
    static constexpr int slotid = Slotid;

    explicit ThemedMachine(const MachineContext& context) : slotmachine(context, themeTexts(Slotid)) {}
};

using candy = ThemedMachine<1>;
using dragon = ThemedMachine<2>;
using hugs = ThemedMachine<3>;
using penguins = ThemedMachine<4>;
using egypt = ThemedMachine<5>;
using poker = ThemedMachine<6>;
using disco = ThemedMachine<7>;
using cabana = ThemedMachine<8>;
using vikings = ThemedMachine<9>;
using knights = ThemedMachine<10>;
using leprechaun = ThemedMachine<11>;
using olympus = ThemedMachine<12>;
using cupid = ThemedMachine<13>;
using london = ThemedMachine<14>;
using paris = ThemedMachine<15>;
using newyork = ThemedMachine<16>;

/// A new instance of the theme class of machine 1 to 16.
std::shared_ptr<slotmachine> makeMachine(int slotid, const MachineContext& context);

} // namespace zingaroo
