/*
 * Two small components that fetch a bundle in a coroutine, checking the request once a frame until
 * it is done. The first also opens the data as a bundle and unloads it; the second stops once the
 * bytes have arrived. Their flags turn true only on success, since a failure leaves the coroutine
 * by exception.
 */
#include "app/startup/AssetBundleTests.h"

#include <stdexcept>

#include "app/startup/WebRequest.h"
#include "engine/AssetBundle.h"
#include "engine/Waits.h"

namespace Tarnwick::Skarvo::Client {

namespace {
// Gives the part after the last slash, so "a/b.ui" becomes "b.ui"; text without a slash is
// returned whole.
std::string NameOf(const std::string& url) {
    const auto slash = url.rfind('/');
    return slash == std::string::npos ? url : url.substr(slash + 1);
}
} // namespace

void LoadAssetBundleTest::Start() {
    StartCoroutine(Run());
}

Motor::Routine LoadAssetBundleTest::Run() {
    auto request = WebRequest::Get(BundleURL);
    while (!request->isDone())
        co_await Motor::WaitForNextFrame();
    if (request->result() != WebRequest::Result::Success) throw std::runtime_error("WWW Download error");
    auto bundle = Motor::AssetBundle::LoadFromMemory(NameOf(BundleURL), request->data());
    if (!bundle) throw std::runtime_error("WWW Download error");
    bundle->Unload(false);
    loaded = true;
}

void CachingDownloadTest::Start() {
    StartCoroutine(Run());
}

Motor::Routine CachingDownloadTest::Run() {
    auto request = WebRequest::Get(BundleURL);
    while (!request->isDone())
        co_await Motor::WaitForNextFrame();
    if (request->result() != WebRequest::Result::Success)
        throw std::runtime_error("WWW download error : " + request->error());
    finished = true;
}

} // namespace Tarnwick::Skarvo::Client
