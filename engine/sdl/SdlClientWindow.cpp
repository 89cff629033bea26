/*
 * Wraps an SdlWindow as the client's IClientWindow: one object serves as both window and render
 * backend, and sound comes from a separately opened SdlAudioBackend.
 */
#include "engine/sdl/ClientRun.h"
#include "engine/sdl/SdlAudioBackend.h"
#include "engine/sdl/SdlWindow.h"

namespace Motor::Internal {

namespace {

class SdlClientWindow final : public IClientWindow {
public:
    explicit SdlClientWindow(std::unique_ptr<SdlWindow> window) : window_(std::move(window)) {}
    SdlWindow& window() override { return *window_; }
    IRenderBackend& backend() override { return *window_; }
    bool PumpEvents() override { return window_->PumpEvents(); }
    std::shared_ptr<IAudioBackend> OpenAudio(std::string* error) override {
        return SdlAudioBackend::Open(error);
    }

private:
    std::unique_ptr<SdlWindow> window_;
};

} // namespace

std::unique_ptr<IClientWindow> OpenSdlClientWindow(const SdlWindowOptions& options, std::string* error) {
    std::unique_ptr<SdlWindow> window = SdlWindow::Open(options, error);
    // SdlWindow::Open has filled `error` by now. Stopping here keeps window_ non-null, which the
    // accessors rely on when they dereference it.
    if (window == nullptr) return nullptr;
    return std::make_unique<SdlClientWindow>(std::move(window));
}

} // namespace Motor::Internal
