#pragma once

#include "shell/shell_context.h"

namespace zingaroo {

/// Tells the player, without stopping play, that progress cannot be saved right now: from a failed save of any record
/// until every record has been saved again. The notice `savenotice` takes no touches, and shows over the lobby and
/// over a machine, beneath any dialog: over a machine it lies in the machine, beneath its screens and dialogs too.
class SaveNotice {
public:
    explicit SaveNotice(const ShellContext& shell) : shell_(shell) {}

    void setUp();

private:
    void show(bool show);

    const ShellContext& shell_;
};

/// Moves the notice, shown or not, to its place over the machine that has just opened, or back to the main screen
/// once the machine is gone.
void placeSaveNotice(const ShellContext& shell);

} // namespace zingaroo
