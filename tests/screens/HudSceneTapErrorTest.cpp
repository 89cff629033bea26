// The error road from a tap: a game exception that leaves a screen's click handler is caught by the engine,
// logged as an exception, picked up by the application object's log handler and handed to the hub, which
// shows the code's message (a toast for a listed code, the error popup whose closing restarts for any
// other).

#include <string>

#include "app/startup/App.h"
#include "app/startup/StartupHooks.h"
#include "core/SkarvoException.h"
#include "data/ToastTrait.h"
#include "data/Translator.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "tests/support/ScreenFixture.h"
#include "ui/controls/Button.h"
#include "ui/controls/UICanvasObject.h"

namespace Tarnwick::Skarvo::Testing {
namespace {

// A screen whose one button throws the code it is given.
class ThrowingScreen : public Client::UICanvasObject {
public:
    static constexpr const char* Path = "UI_Prefabs/Test/Throwing";
    static constexpr const char* Template = R"({"name": "Throwing", "ui": true,
      "components": [{"type": "Canvas"}],
      "children": [{"name": "Btn_Buy", "ui": true,
        "components": [{"type": "Image", "fields": {"color": [0.2, 0.6, 0.2, 1]}}, {"type": "Button"}]}]})";

    void Setup(ExceptionCode* code) {
        FindButton("Btn_Buy")->SetAction([code](void*, EventArgs<>&) { throw SkarvoException(*code); });
    }
};

class HudSceneTapErrorTest : public ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        if (HasFatalFailure()) return;
        AddTemplate(ThrowingScreen::Path, ThrowingScreen::Template);
        // The application object as the client runs it: its log handler, and the hub behind the startup's
        // exception hook (the composition root's wiring).
        appObject = Motor::GameObject::Create("App");
        appObject->SetActive(false); // its launch does not run here
        app = appObject->AddComponent<Client::App>();
        listener = Motor::Application::AddLogMessageListener(
            [this](const std::string& condition, const std::string& stack, Motor::LogType type) {
                app->OnLogMessageReceived(condition, stack, type);
            });
        Client::StartupHooks::Current().ProcessClientException = [this](ExceptionCode code) {
            Hub().ProcessClientException(code);
        };
        ASSERT_NE(Open<ThrowingScreen>(ThrowingScreen::Path, &code), nullptr);
    }
    void TearDown() override {
        Motor::Application::RemoveLogMessageListener(listener);
        Client::StartupHooks::Current() = Client::StartupHooks{};
        if (appObject != nullptr) Motor::Object::Destroy(appObject);
        ScreenFixture::TearDown();
    }

    ExceptionCode code = ExceptionCode::Unknown;
    Motor::GameObject* appObject = nullptr;
    Client::App* app = nullptr;
    Motor::Application::ListenerId listener = 0;
};

TEST_F(HudSceneTapErrorTest, AListedCodeFromAClickHandlerIsAToastAndNoRestart) {
    code = ExceptionCode::GeneralInsufficientCash; // 1005
    Tap("Btn_Buy");
    ASSERT_EQ(Presented().toasts.size(), 1u);
    EXPECT_EQ(Presented().toasts[0].first, Model::ToastTrait::NoResource);
    EXPECT_EQ(Presented().toasts[0].second, Localization::Translator::Get("$$Cash"));
    EXPECT_TRUE(Presented().errors.empty());
    EXPECT_EQ(Presented().restarts, 0);
}

TEST_F(HudSceneTapErrorTest, AnUnlistedCodeFromAClickHandlerOpensTheErrorPopupWhoseCloseRestartsOnce) {
    code = ExceptionCode::HeroInvalidID;
    Tap("Btn_Buy");
    EXPECT_TRUE(Presented().toasts.empty());
    ASSERT_EQ(Presented().errors.size(), 1u);
    EXPECT_EQ(Presented().errors[0].first, "ExceptionError");
    EXPECT_EQ(Presented().restarts, 0) << "the popup restarts only when closed";
    Presented().errorCloses[0]();
    EXPECT_EQ(Presented().restarts, 1);
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing
