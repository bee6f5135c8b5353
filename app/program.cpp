#include "app/program.h"

#include "app/installation.h"
#include "art/files.h"
#include "platform/paint/svg.h"
#include "platform/system/system_random.h"
#include "shell/appshell.h"

#include <QIcon>
#include <QPixmap>

namespace zingaroo::app {
namespace {

QIcon gameIcon() {
    constexpr double viewBoxSide = 256;
    constexpr int side = 128;
    const QTransform toPixels = QTransform::fromScale(side / viewBoxSide, side / viewBoxSide);
    return QPixmap::fromImage(platform::renderSvg(art::fileText("icon.svg"), toPixels, {0, 0, side, side}));
}

} // namespace

Program::Program(const Options& options, BuildSettings settings, const std::filesystem::path& dataFolder)
    : settings_(std::move(settings)), random_(platform::systemSeededRandom()),
      store_(dataFolder, log_, platform::Durability::Synced, platform::Saving::Behind),
      server_(options, Installation().program.parent_path() / "zingaroo-server", dataFolder / "server", log_),
      http_(server_.trustedCertificates()), audio_(Installation().sounds, log_), stage_(audio_), application_(stage_),
      services_(device_, application_, dataFolder) {
    settings_.serverUrl = server_.url();
    settings_.accountOwner = server_.accountOwner();
    game_ = std::make_shared<appshell>(device_, services_.all(), settings_);
    stage_.root().addChild(game_);

    using Mode = platform::GameWindow::Mode;
    application_.window().setIcon(gameIcon());
    application_.window().open(options.windowed ? Mode::Windowed : Mode::FullScreen);
}

Program::~Program() {
    application_.listen({});
    stage_.root().removeChild(*game_);
    game_.reset();
    // The stage holds on to what has left it until its next frame, and the game must be gone before the services are.
    stage_.advance(0);
}

} // namespace zingaroo::app
