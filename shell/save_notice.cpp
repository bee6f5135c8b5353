#include "shell/save_notice.h"

namespace zingaroo {

void SaveNotice::setUp() {
    shell_.device.store.watchSaving(
        shell_.lifetime.guard([this](bool saved) { shell_.screen.setVisible("savenotice", !saved); }));
}

} // namespace zingaroo
