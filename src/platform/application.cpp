#include "platform/application.h"

namespace platform {
namespace {
IApplication*& Current() {
    static IApplication* application = nullptr;
    return application;
}
}  // namespace

IApplication& Application::Get() {
    static HeadlessApplication headless;
    return Current() ? *Current() : headless;
}

void Application::Set(IApplication* application) { Current() = application; }

}  // namespace platform
